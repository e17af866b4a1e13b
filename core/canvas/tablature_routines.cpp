// The marks of tablature.

#include <algorithm>

#include "core/base/text.h"
#include "core/canvas/polyline.h"

namespace marlo {
namespace {

/// Longer than any printed line; keeps a stray coordinate from drawing for ever.
constexpr int kMaxDashes = 10'000;

/// A crescent with its tips at `tipX`; `bulge` is the scale, negative to bulge to the left.
void drawBracket(AbstractCanvas& canvas, float tipX, float y, float bulge, float s) {
  // One curve runs down through the inner handles and the other returns through the outer ones, so
  // the crescent is thickest in the middle and closes at both tips.
  const float inner = tipX + 1.93f * bulge, outer = tipX + 2.49f * bulge;
  const float upper = y + 2.08f * s, lower = y + 7.36f * s;
  canvas.save();
  canvas.setLineWidth(s);
  canvas.beginPath();
  canvas.moveTo(tipX, y);
  canvas.bezierCurveTo(inner, upper, inner, lower, tipX, y + 9.44f * s);
  canvas.bezierCurveTo(outer, lower, outer, upper, tipX, y);
  canvas.stroke();
  canvas.restore();
}

struct LineMark {
  const char* text;
  // Distance in design units from x to the first dash, which leaves room for the text.
  float firstDash;
};

void drawLineMark(AbstractCanvas& canvas, const LineMark& mark, float x, float endX, float y, bool end,
                  float s) {
  canvas.setFont(Font::ofSize(10 * s));
  canvas.fillText(mark.text, x - 10 * s, y + 7 * s);
  canvas.beginPath();
  const float level = y + 3.5f * s;
  float dash = x + mark.firstDash * s;
  // Dashes are 4 units long and start 8 apart, and one is drawn only if it ends before endX. At
  // scale 1 with x 0, endX 50 and a first dash at 15, they start at 15, 23, 31 and 39. A scale of
  // 0 would never advance, hence the check on `s`.
  for (int count = 0; s > 0 && dash < endX - 4 * s && count < kMaxDashes; ++count, dash += 8 * s) {
    tracePolyline(canvas, {{dash, level}, {dash + 4 * s, level}});
  }
  // Closes the line with a tick 7 units tall, as part of the same path, so that one stroke draws
  // everything.
  if (end) tracePolyline(canvas, {{endX, y}, {endX, y + 7 * s}});
  canvas.stroke();
}

/// The heights of a bend's curve, in design units from its anchor.
struct BendCurve {
  float start;
  float handle;
  float end;
};

// Draws the curve, an arrowhead at its end and the amount as a label. The curve's direction
// follows from `curve` alone, so both kinds of bend share this code.
void drawBend(AbstractCanvas& canvas, const BendCurve& curve, CanvasPoint at, float amount, float length,
              float s) {
  if (s <= 0) return;
  // `length` is in canvas units while the outline is in design units, so the scale is taken out
  // first. This division is why a scale of 0 returns early.
  const float reach = length / s;
  const PathCommand outline[] = {
      {PathCommand::kMove, 0, curve.start},
      {PathCommand::kCurve, 0, curve.start, 0.9f * reach, curve.handle, reach, curve.end}};
  canvas.strokePaths(outline, at.x, at.y, s);

  // A smaller y is higher on the page, so an end below the start's value means the arrow points
  // up.
  const bool up = curve.end < curve.start;
  const float x = at.x + length, y = at.y + curve.end * s;
  // The sign turns the arrowhead: at scale 1 it is -3.01 for up, which puts the tip above the end
  // of the curve and the base below it.
  const float half = (up ? -7 : 7) * s * 0.86f / 2;
  fillPolygon(
      canvas,
      {{up ? x - 0.5f * s : x, y + half}, {x - 3.5f * s, y - half}, {x + 3.5f * s, y - half}, {x, y + half}});

  // Amounts count in quarters of a full bend: 4 is written as a word, and 2 becomes the number
  // 0.5.
  const std::string label = amount == 4 ? "full" : to_string(amount / 4);
  canvas.setFont(Font::ofSize(13 * s));
  canvas.fillText(label, x - AbstractCanvas::measureText(label, 13 * s) * s, at.y - 20 * s);
}

}  // namespace

void AbstractCanvas::drawTabLeftBracket(float x, float y, float s) {
  // The tips move right by the reach of the outer handles, so that with the bulge to the left
  // those handles fall on x.
  drawBracket(*this, x + 2.49f * s, y, -s, s);
}

void AbstractCanvas::drawTabRightBracket(float x, float y, float s) { drawBracket(*this, x, y, s, s); }

void AbstractCanvas::drawTabStem(float x, float y, float width, float height) {
  // A stem thinner than 1 is widened to 1 so that it stays visible; its left edge still depends on
  // the width passed in.
  fillRect(x + width / 2, y, std::max(width, 1.0f), height);
}

void AbstractCanvas::drawSlurTab(float endX, float startX, float y, bool hammer, float s) {
  const float level = y + 12 * s;
  strokeBow(*this, {startX, level}, {endX, level}, endX - startX, 5 * s, s);
  save();
  setFont(Font::ofSize(8 * s));
  fillText(hammer ? "H" : "P", (startX + endX) / 2 - 3 * s, level + s);
  restore();
}

// The line width is taken as given, with no scale applied.
void AbstractCanvas::drawSlide(float startX, float startY, float endX, float endY, float lineWidth) {
  save();
  setLineWidth(lineWidth);
  strokePolyline(*this, {{startX, startY}, {endX, endY}});
  restore();
}

void AbstractCanvas::drawLetRing(float x, float endX, float y, bool end, float s) {
  drawLineMark(*this, {"let ring", 25}, x, endX, y, end, s);
}

void AbstractCanvas::drawPalmMute(float x, float endX, float y, bool end, float s) {
  drawLineMark(*this, {"P.M.", 15}, x, endX, y, end, s);
}

void AbstractCanvas::drawHarmonic(float x, float endX, float y, bool end, float s) {
  drawLineMark(*this, {"HM.", 15}, x, endX, y, end, s);
}

void AbstractCanvas::drawBendUp(float x, float y, float amount, float length, float s) {
  drawBend(*this, {.start = 5, .handle = 0, .end = -15}, {x, y}, amount, length, s);
}

// The handle is as high as the start, so the curve sets out level before it drops to the anchor.
void AbstractCanvas::drawBendDown(float x, float y, float amount, float length, float s) {
  drawBend(*this, {.start = -18, .handle = -18, .end = 0}, {x, y}, amount, length, s);
}

void AbstractCanvas::drawBendVertical(float x, float y, float amount, float s) {
  // With length 0 all points of the curve share one x, which leaves a straight upright line under
  // the arrowhead.
  drawBendUp(x, y, amount, 0, s);
}

}  // namespace marlo
