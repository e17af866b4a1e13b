/*
 * Chooses diagrams for a chord, writes and draws it, and cuts a line of lyrics with chords into
 * pieces that fit a width. useDefaultDiagrams comes before prepareDrawing, as the width depends on
 * the diagram, and prepareDrawing before draw, which reads the sizes it stored. Wrapping is
 * separate and works on byte positions in the text.
 */
#include "core/chords/chord_line.h"

#include <string_view>

#include "core/base/numbers.h"
#include "core/canvas/abstract_canvas.h"
#include "core/chords/all_diagrams.h"
#include "core/layout/options.h"

namespace {

constexpr float kFontSize = 20;
constexpr double kTextWidthAllowance = 1.4;
constexpr float kWidthWithoutDiagram = 100;

/// White space, and both bytes of the no-break space.
constexpr std::string_view kBreakBytes = " \t\n\v\f\r\xC2\xA0";

/// Where the piece that begins at `start` ends, when the line goes on beyond the width.
size_t findBreak(const ChordLine& line, size_t start, unsigned width) {
  // Searches backwards for the last blank that fits. The first index is valid because the caller
  // has more than `width` bytes left, and stopping above `start` keeps pieces from being empty.
  for (size_t position = start + width; position > start; --position) {
    const bool isBlank = kBreakBytes.find(line.text[position]) != kBreakBytes.npos;
    // A blank that carries a chord is no place to cut.
    if (isBlank && !line.chords.contains(static_cast<unsigned>(position))) return position;
  }
  // Without a usable blank the text is cut at the full width.
  return start + width;
}

}  // namespace

void SimpleChord::useDefaultDiagrams(marlo::INSTRUMENT_TYPE instrument) {
  const marlo::DiagramsPerChord* entry =
      marlo::AllDiagrams::instance()->getDiagramsPerChord(chord, instrument);
  diagram = entry ? entry->getFirstDiagrams() : nullptr;
  // Cleared even when the chord is unknown, so no diagrams of an earlier chord remain.
  others.clear();
  if (entry) entry->getOtherDiagrams(diagram, others);
}

std::string SimpleChord::toString() const {
  // Builds the members of a JSON object without the braces around them; "d" and "piano" are left
  // out when there is no diagram.
  std::string text = R"("n":")" + chord.toString() + '"';
  if (diagram) text += R"(,"d":)" + diagram->toGuitarString() + R"(,"piano":)" + diagram->toPianoString();
  text += R"(,"o":[)";
  for (size_t index = 0; index < others.size(); ++index)
    text += (index > 0 ? "," : "") + others[index]->toString();
  return text + ']';
}

void SimpleChord::prepareDrawing(const std::shared_ptr<marlo::Options>& options) {
  using marlo::truncated;
  const float scale = options->scale;
  fontSize = truncated(kFontSize * scale);
  const float measured = marlo::AbstractCanvas::measureText(chord.toString(), static_cast<float>(fontSize));
  // Widened by 1.4 and cut to an integer: a measured 31 gives 43.
  textWidth = truncated(measured * kTextWidthAllowance);
  width = diagram ? diagram->getWidth(scale) : truncated(kWidthWithoutDiagram * scale);
}

void SimpleChord::draw(marlo::AbstractCanvas& canvas, int x, int y, float scale) const {
  canvas.setColor(GRAY);
  canvas.setFont(marlo::Font::ofSize(fontSize));
  // Centres the name over the diagram in whole numbers: width 100 and text width 43 give x + 50 -
  // 21.
  const int textX = x + width / 2 - textWidth / 2;
  canvas.fillText(chord.toString(), static_cast<float>(textX), static_cast<float>(y));
  if (diagram) diagram->drawAt(canvas, x, y, scale, DIAGRAM);
}

// The blank at a cut stays at the front of the next piece: "hello brave world" at width 8 gives
// "hello", " brave" and " world". A width of 0 means no wrapping.
std::vector<ChordLine> wrapChordLine(const ChordLine& line, unsigned width) {
  std::vector<ChordLine> pieces;
  auto chord = line.chords.begin();
  for (size_t start = 0;;) {
    const bool isLast = width == 0 || line.text.size() - start <= width;
    const size_t end = isLast ? line.text.size() : findBreak(line, start, width);
    ChordLine& piece = pieces.emplace_back();
    if (start == 0) piece.label = line.label;
    piece.text = line.text.substr(start, end - start);
    // The iterator moves on through all pieces, so each chord is placed once. The last piece takes
    // all that remain, even those beyond the end of the text.
    for (; chord != line.chords.end() && (isLast || chord->first < end); ++chord) {
      // Positions become relative to the piece: a chord at 14 in a piece that starts at 11 moves
      // to 3.
      piece.chords.emplace(chord->first - start, chord->second);
    }
    if (isLast) return pieces;
    start = end;
  }
}
