// Staff and bar lines, stems, beams, brackets and the rests that are plain blocks.

#include <algorithm>
#include <cmath>

#include "core/base/log.h"
#include "core/canvas/polyline.h"

namespace marlo {
namespace {

constexpr int kMaxLedgerLines = 30;
// Width left open in the middle of a bracket for its number, in design units.
constexpr float kTupletGap = 16;

/// The y of the line `spacings` below the origin of a staff.
float lineY(float y, int spacings, float s) {
  // Cutting to a whole coordinate keeps staff lines and block rests on the same positions, as both
  // get their y here.
  return std::trunc(y + static_cast<float>(spacings) * staffSpacing(s));
}

// The ledger, when asked for, reaches 4 units left of the block and 3 units past its right edge,
// as the block is 11 wide. Saving and restoring keeps its width and round cap from later strokes.
void drawBlockRest(AbstractCanvas& canvas, float x, float line, float top, bool ledger, float s) {
  if (ledger) {
    canvas.save();
    canvas.setLineWidth(lineThickness(s));
    canvas.setLineCap(LineCap::Round);
    canvas.beginPath();
    tracePolyline(canvas, {{x - 4 * s, line}, {x + 14 * s, line}});
    canvas.closePath();
    canvas.stroke();
    canvas.restore();
  }
  canvas.fillRect(x, top, 11 * s, std::trunc(s * 4.5));
}

// The sides are vertical and 3 units tall, so a slanted beam keeps its vertical thickness.
void drawBeam(AbstractCanvas& canvas, CanvasPoint start, CanvasPoint end, float dx, float dy, float s) {
  const float x1 = start.x + dx, y1 = start.y + dy;
  const float x2 = end.x + dx, y2 = end.y + dy;
  fillPolygon(canvas, {{x1, y1}, {x2, y2}, {x2, y2 + 3 * s}, {x1, y1 + 3 * s}});
}

/// `step` is the scale for strokes that pile up downwards, and its negative for those that pile up upwards.
void drawTremolo(AbstractCanvas& canvas, float x, float y, float s, float step, uint8_t count) {
  // Starts half a pitch early because the loop adds 6 steps before each stroke. With y at 0 and
  // step 1 the strokes begin at 3 and 9; with step -1 they begin at -3 and -9 and slant the other
  // way.
  float c = y - 3 * step;
  for (int stroke = 0; stroke < count; ++stroke) {
    c += 6 * step;
    fillPolygon(
        canvas,
        {{x - 5 * s, c}, {x + 5 * s, c + 3 * step}, {x + 5 * s, c + 7 * step}, {x - 5 * s, c + 4 * step}});
  }
}

/// Where the parts of a tuplet bracket lie, in design units from the heads.
struct TupletSide {
  float dx;
  float dy;
  // Signed length of the end ticks: positive runs down from the bracket, negative runs up.
  float hook;
  float numberDx;
};

void drawTuplet(AbstractCanvas& canvas, CanvasPoint start, CanvasPoint end, int number, float s,
                const TupletSide& side) {
  const float width = end.x - start.x;
  // Heads at the same x would divide by zero; slope 0 then leaves the number level with them.
  const float slope = width == 0 ? 0 : (end.y - start.y) / width;
  // Traces one half of the bracket: from the tip of the hook to the corner, then `reach` along the
  // slope. A negative reach runs left, which lets the end head use the same code.
  const auto traceHook = [&](CanvasPoint head, float reach) {
    const float x = head.x + side.dx * s, y = head.y + side.dy * s;
    tracePolyline(canvas, {{x, y + side.hook * s}, {x, y}, {x + reach, y + slope * reach}});
  };
  canvas.save();
  if (width != 0) {
    // Each half stops short of the middle: heads 60 apart at scale 1 give (60 - 16) / 2 = 22 for
    // each side, with 16 free between them.
    const float reach = (width - kTupletGap * s) / 2;
    canvas.setLineWidth(s);
    canvas.beginPath();
    traceHook(start, reach);
    traceHook(end, -reach);
    canvas.stroke();
  }
  // Drawn even when the bracket is left out. It is placed from the midpoint of the slanted line, 5
  // units higher.
  canvas.drawTabN(number, start.x + width / 2 + side.numberDx * s,
                  start.y + slope * width / 2 + side.dy * s - 5 * s, s);
  canvas.restore();
}

}  // namespace

void AbstractCanvas::drawStaff(float x, float y, float s, int width) {
  // The top line lies two spacings below y and the bottom line six, which drawStaffExtender and
  // the block rests count on.
  for (int line = 2; line <= 6; ++line) fillRect(x, lineY(y, line, s), width, lineThickness(s));
}

// A positive count adds lines below the staff and a negative one adds them above. `staffScale`
// sets their distances, while `s` sets only their length and thickness.
void AbstractCanvas::drawStaffExtender(float x, float y, int count, float s, float staffScale) {
  // Bounds the loop against a stray count, and also keeps std::abs within the range of int.
  const int drawn = std::clamp(count, -kMaxLedgerLines, kMaxLedgerLines);
  if (drawn != count) MARLO_WARNING("nbrStaffExtender : " + std::to_string(count));
  const float top = lineY(y, 2, staffScale);
  const float spacing = staffSpacing(staffScale);
  for (int line = 1; line <= std::abs(drawn); ++line) {
    // `top` is the first staff line and the last is 4 spacings on, so a count of 2 draws at 5 and
    // 6 spacings, and -1 at one spacing above.
    fillRect(x - 2 * s, top + (drawn > 0 ? 4 + line : -line) * spacing, 14 * s, lineThickness(s));
  }
}

void AbstractCanvas::drawSeparator(float x, float y, float s, float height) {
  fillRect(x, y, lineThickness(s), height);
}

void AbstractCanvas::drawLargeSeparator(float x, float y, float s, float height) {
  fillRect(x, y, 4 * s, height);
}

// The flags choose which ends get a downward tick of 10 units; the line and the number are drawn
// in either case.
void AbstractCanvas::drawAlternative(float startX, float endX, float y, int number, bool startBar,
                                     bool endBar, float s) {
  const float thickness = lineThickness(s);
  if (startBar) fillRect(std::round(startX), y, thickness, 10 * s);
  fillRect(std::round(startX), y, std::round(endX - startX), thickness);
  if (endBar) fillRect(std::round(endX), y, thickness, 10 * s);
  save();
  setFont(Font::ofSize(10 * s));
  fillText(std::to_string(number) + ".", startX + 3, y + 10);
  restore();
}

// Hangs the block from spacing 3, the second staff line from the top.
void AbstractCanvas::drawRestWhole(float x, float y, bool ledger, float s) {
  const float line = lineY(y, 3, s) + 0.5f;
  drawBlockRest(*this, x, line, line, ledger, s);
}

// Sits on spacing 4, the middle staff line: the block starts 3.5 units above the line instead of
// at it.
void AbstractCanvas::drawRest2(float x, float y, bool ledger, float s) {
  const float line = lineY(y, 4, s) + 0.5f;
  drawBlockRest(*this, x, line, line - 3.5f * s, ledger, s);
}

// A larger `length` moves the top further up from the head, since y grows downwards.
void AbstractCanvas::drawRightStem(float x, float y, float s, float length) {
  constexpr float kMove = PathCommand::kMove, kLine = PathCommand::kLine;
  const float top = -21.65 - length;
  const PathCommand stem[] = {{kMove, 9.2f, 2.41f}, {kLine, 9.25f, 2.41f}, {kLine, 9.25f, top},
                              {kLine, 9.25f, top},  {kLine, 9.2f, 0},      {kLine, 9.2f, 2.41f}};
  strokePaths(stem, x, y, s);
}

// The counterpart of drawRightStem: here `length` is added, so the stem grows downwards.
void AbstractCanvas::drawLeftStem(float x, float y, float s, float length) {
  constexpr float kMove = PathCommand::kMove, kLine = PathCommand::kLine;
  const float bottom = length + 29.07;
  const PathCommand stem[] = {{kMove, 0.5f, bottom}, {kLine, 0.86f, bottom}, {kLine, 0.86f, 7.98f},
                              {kLine, 0.5f, 7.98f},  {kLine, 0.5f, 5.58f},   {kLine, 0.5f, bottom},
                              {kLine, 0.86f, bottom}};
  strokePaths(stem, x, y, s);
}

// Must agree with drawRightStem. With length and offset 0 the beam spans -21.7 to -18.7 units and
// covers the stem's end at -21.65. A larger `offset` moves it down, towards the heads.
void AbstractCanvas::drawTopBeam(float startX, float startY, float endX, float endY, float s,
                                 unsigned offset) {
  drawBeam(*this, {startX, startY}, {endX, endY}, 9.2 * s, s * (offset - 21.7), s);
}

// Must agree with drawLeftStem: at offset 0 the beam spans 26.57 to 29.57 units, around the stem's
// end at 29.07. Here a larger `offset` moves it up.
void AbstractCanvas::drawBottomBeam(float startX, float startY, float endX, float endY, float s,
                                    unsigned offset) {
  drawBeam(*this, {startX, startY}, {endX, endY}, 0.5 * s, s * (26.57 - offset), s);
}

void AbstractCanvas::drawTopTremolo(float x, float y, float s, uint8_t count) {
  drawTremolo(*this, x, y, s, -s, count);
}

void AbstractCanvas::drawBottomTremolo(float x, float y, float s, uint8_t count) {
  drawTremolo(*this, x, y, s, s, count);
}

void AbstractCanvas::drawTopTuplet(float startX, float startY, float endX, float endY, int number, float s) {
  drawTuplet(*this, {startX, startY}, {endX, endY}, number, s,
             {.dx = 9.2f, .dy = -8, .hook = 5, .numberDx = 6});
}

void AbstractCanvas::drawBottomTuplet(float startX, float startY, float endX, float endY, int number,
                                      float s) {
  // Heads nearer than the gap, or in reverse order, get neither bracket nor number.
  if (endX - startX < kTupletGap * s) return;
  drawTuplet(*this, {startX, startY}, {endX, endY}, number, s,
             {.dx = 0.5f, .dy = 9, .hook = -5, .numberDx = -3});
}

}  // namespace marlo
