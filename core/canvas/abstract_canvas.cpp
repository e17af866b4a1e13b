/*
 * Keeps the drawing state and builds circles, ellipses and glyph outlines from the platform's path
 * primitives. A shape is first traced as the current path, then filled or stroked. Glyphs pass
 * from drawGlyph to drawWithCache, which either fills the outline directly or records it once as a
 * platform picture and draws that picture from then on.
 */
#include "core/canvas/abstract_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marlo {
namespace {

constexpr float kFullTurn = 6.2831855f;

void traceCircle(AbstractCanvas& canvas, float x, float y, float radius) {
  canvas.beginPath();
  canvas.moveTo(x + radius, y);
  canvas.arc(x, y, radius, 0, kFullTurn, true);
}

void traceOutline(AbstractCanvas& canvas, Outline outline, float x, float y, float s) {
  canvas.beginPath();
  canvas.moveTo(x, y);
  for (const PathCommand& step : outline) {
    // Outline coordinates are absolute within the glyph, so each point is scaled by s and then
    // shifted to (x, y), not added to the point before it.
    const float x1 = x + s * step.x1;
    const float y1 = y + s * step.y1;
    switch (truncated(step.kind)) {
      case PathCommand::kMove:
        canvas.moveTo(x1, y1);
        break;
      case PathCommand::kLine:
        canvas.lineTo(x1, y1);
        break;
      case PathCommand::kCurve:
        canvas.bezierCurveTo(x1, y1, x + s * step.x2, y + s * step.y2, x + s * step.x3, y + s * step.y3);
        break;
    }
  }
}

}  // namespace

AbstractCanvas::AbstractCanvas(uint32_t width, uint32_t height, std::string id)
    : id_(std::move(id)), width_(width), height_(height) {}

void AbstractCanvas::changeDimension(uint32_t width, uint32_t height) {
  width_ = width;
  height_ = height;
}

// Goes through the setters, so that a platform that overrides them learns of the change. The saved
// set is overwritten as well; otherwise a later restore would bring back a state from before the
// reset.
void AbstractCanvas::reset() {
  apply(State{});
  clearRect(0, 0, width_, height_);
  saveWithoutCount();
}

// The saved set is not used up: a second restore applies the same values again.
void AbstractCanvas::restore() { apply(saved_); }

void AbstractCanvas::apply(const State& state) {
  setLineWidth(state.lineWidth);
  setLineCap(state.lineCap);
  setStrokeStyle(state.strokeStyle);
  setFillStyle(state.fillStyle);
  setFont(state.font);
}

void AbstractCanvas::setColor(CANVAS_COLOR color) {
  if (!isInPalette(color)) return;
  const StyleContainer style(color, 1);
  setFillStyle(style);
  setStrokeStyle(style);
}

float AbstractCanvas::measureText(std::string_view text, float fontSize) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
  // once. Four characters at size 10 measure 4 * 10 * 0.45 = 18.
  const auto startsCharacter = [](char byte) { return (static_cast<uint8_t>(byte) & 0xc0) != 0x80; };
  return std::count_if(text.begin(), text.end(), startsCharacter) * fontSize * 0.45;
}

void AbstractCanvas::disque(float x, float y, float radius) {
  traceCircle(*this, x, y, radius);
  fill();
}

void AbstractCanvas::cercle(float x, float y, float radius) {
  traceCircle(*this, x, y, radius);
  stroke();
}

void AbstractCanvas::moveToEllipse(float x, float y, float width, float height, float angle) {
  const float acrossX = height * std::sin(angle);
  const float acrossY = -height * std::cos(angle);
  // Each half of the ellipse is one cubic curve, which at its middle has gone 3/4 of the way to
  // its control points. The factor 4/3 makes it reach exactly the half-axis: for a width of 6 the
  // control points lie 8 away, and 8 * 3/4 = 6.
  const float alongX = 4 * width / 3 * std::cos(angle);
  const float alongY = 4 * width / 3 * std::sin(angle);
  const float px = x + acrossX, py = y + acrossY;
  const float qx = x - acrossX, qy = y - acrossY;
  beginPath();
  moveTo(px, py);
  bezierCurveTo(px + alongX, py + alongY, qx + alongX, qy + alongY, qx, qy);
  bezierCurveTo(qx - alongX, qy - alongY, px - alongX, py - alongY, px, py);
}

void AbstractCanvas::fillEllipse(float x, float y, float width, float height, float angle) {
  moveToEllipse(x, y, width, height, angle);
  fill();
}

void AbstractCanvas::strokeEllipse(float x, float y, float width, float height, float angle) {
  moveToEllipse(x, y, width, height, angle);
  stroke();
}

void AbstractCanvas::drawPaths(Outline outline, float x, float y, float s) {
  traceOutline(*this, outline, x, y, s);
  closePath();
  fill();
}

void AbstractCanvas::strokePaths(Outline outline, float x, float y, float s) {
  // Takes the one saved set, so a state that the caller saved earlier is replaced by the one on
  // entry here.
  save();
  setLineWidth(getLineWidth() * lineThickness(s));
  traceOutline(*this, outline, x, y, s);
  stroke();
  restore();
}

// The key holds the id but not the outline or its size, so an id has to stand for the same glyph
// on every call. Scales count in steps of 1/200: 1.0 and 1.004 both give 200 and share the picture
// drawn for whichever came first.
void AbstractCanvas::drawWithCache(Outline outline, const GlyphSize& size, float x, float y, ElementId id,
                                   float s) {
  if (!caching_) return drawPaths(outline, x, y, s);

  // The two hashes stay apart: setColor makes them equal, and folded together they would cancel out.
  const auto [entry, isNew] = caches_.try_emplace(
      {getFillStyle().get_hash(), getStrokeStyle().get_hash(), static_cast<int32_t>(id), truncated(s * 200)});
  if (isNew) {
    // The glyph is recorded at the origin, since drawCache supplies the position each time.
    entry->second = startCaching(size);
    drawPaths(outline, 0, 0, s);
    stopCaching(entry->second);
  }
  drawCache(entry->second, x, y);
}

void AbstractCanvas::drawGlyph(ElementId id, float x, float y, float s) {
  const Glyph& glyph = glyphOf(id);
  drawWithCache(glyph.outline, glyph.size, x, y, id, s);
}

}  // namespace marlo
