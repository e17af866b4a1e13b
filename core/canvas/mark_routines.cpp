// Articulations made of several parts, arpeggios, ties, slurs, wedges and dynamics.

#include <algorithm>
#include <array>

#include "core/base/log.h"
#include "core/canvas/polyline.h"

namespace marlo {
namespace {

constexpr char kUnknownDynamic[] = "not know charactere for dynamic : ";
/// In the order of their glyphs.
constexpr std::string_view kDynamicLetters = "fmprzs";
/// The slanted letters reach this far into each other's boxes.
constexpr double kDynamicOverlap = 3;
/// Taller than any page; keeps a stray coordinate from drawing for ever.
constexpr int kMaxArpeggioSegments = 1000;

// Relies on kDynamicLetters and the glyph ids running in the same order from DynamicF: 'f' is
// letter 0 and 'p' is letter 2.
ElementId dynamicGlyph(size_t letter) { return digitId(ElementId::DynamicF, letter); }

}  // namespace

// The dash is centred on x and 6 units long; it takes whatever line width the canvas has at the
// time.
void AbstractCanvas::drawNoteTenuto(float x, float y, float s) {
  strokePolyline(*this, {{x - 3 * s, y}, {x + 3 * s, y}});
}

void AbstractCanvas::drawNoteStaccato(float x, float y, float s) { drawDot(x - 13 * s, y - 4.5 * s, s); }

// The shift of 4 units goes to the dot here and to the dash in drawNotePortatoDown. Both parts
// come from the single marks, so a change to those shows here too.
void AbstractCanvas::drawNotePortatoUp(float x, float y, float s) {
  drawNoteTenuto(x, y, s);
  drawNoteStaccato(x - s, y + 4 * s, s);
}

void AbstractCanvas::drawNotePortatoDown(float x, float y, float s) {
  drawNoteTenuto(x, y + 4 * s, s);
  drawNoteStaccato(x - s, y, s);
}

void AbstractCanvas::drawArpeggio(float x, float top, float bottom, bool topEnd, bool bottomEnd, float s) {
  // Keeps a zero or negative scale out of the division by `segment`.
  if (s <= 0) return;
  const double segment = 7.8 * s;
  // Only whole segments are drawn: 40 units at scale 1 hold 40 / 7.8, cut to 5. A bottom above the
  // top gives no positive count, so the loop does not run.
  const int count = std::min(truncated((bottom - top) / segment), kMaxArpeggioSegments);
  // Shares out what the segments leave over, less 3 units: for top 0 and bottom 40 at scale 1 that
  // is (40 - 39 - 3) / 2, so the first segment starts at -1.
  const double first = top + (bottom - top - segment * count - 3 * s) / 2;
  for (int i = 0; i < count; ++i) {
    // An end piece takes the place of a wave. With a single segment and both ends wanted, the top
    // end wins.
    if (i == 0 && topEnd) {
      drawGlyph(ElementId::ArpeggioTop, x - 2 * s, first + 1.5 * s, s);
    } else if (i == count - 1 && bottomEnd) {
      drawGlyph(ElementId::ArpeggioBottom, x - 1.5 * s, first + segment * i, s);
    } else {
      drawGlyph(ElementId::ArpeggioWave, x, first + segment * i, s);
    }
  }
}

// The end comes before the start in the parameters. Both tips share one level, and the positive
// depth makes the bow hang below it.
void AbstractCanvas::drawTie(float endX, float startX, float y, float s) {
  const float level = y + 7.5f * s;
  strokeBow(*this, {startX, level}, {endX + 6 * s, level}, endX - startX + 6, 5 * s, s);
}

// y grows downwards, so a negative depth arches the bow above its ends.
void AbstractCanvas::drawSlur(float endX, float endY, float startX, float startY, bool above, float s) {
  strokeBow(*this, {startX, startY}, {endX, endY}, endX - startX + 6, (above ? -12.5f : 12.5f) * s, s);
}

void AbstractCanvas::drawWedge(bool crescendo, float startX, float endX, float y, float s) {
  // An empty or reversed range draws nothing, which keeps the tip and the open end from trading
  // sides.
  if (startX >= endX) return;
  const float open = crescendo ? endX : startX;
  const float tip = crescendo ? startX : endX;
  strokePolyline(*this, {{open, y + 14 * s}, {tip, y + 7 * s}, {open, y}});
}

// Sets the letters from left to right, moving on by each glyph's width less the overlap, times the
// scale. An unknown character is logged and takes up no room. All letters but 'f' sit 3 units
// lower.
void AbstractCanvas::drawDynamics(std::string_view text, float x, float y, float s) {
  for (const char character : text) {
    const size_t letter = kDynamicLetters.find(character);
    if (letter == std::string_view::npos) {
      MARLO_WARNING(std::string(kUnknownDynamic) + character);
      continue;
    }
    drawGlyph(dynamicGlyph(letter), x, character == 'f' ? y : y + 3 * s, s);
    x += (glyphOf(dynamicGlyph(letter)).size.width - kDynamicOverlap) * s;
  }
}

// Measures in design units, with no scale applied. Unknown characters add nothing, as in
// drawDynamics, so a text without a known letter measures 0 by 0.
void AbstractCanvas::calculDimensionDynamics(std::string_view text, float& width, float& height) {
  width = 0;
  height = 0;
  for (const char character : text) {
    const size_t letter = kDynamicLetters.find(character);
    if (letter == std::string_view::npos) {
      MARLO_WARNING(std::string(kUnknownDynamic) + character);
      continue;
    }
    const GlyphSize& size = glyphOf(dynamicGlyph(letter)).size;
    width += size.width;
    height = std::max(height, size.height);
  }
}

}  // namespace marlo
