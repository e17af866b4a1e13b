/*
 * Reserves room for bar lines and repeat signs and draws them. Each setDimension sets the paddings
 * that the drawing of the line relies on, and each drawAt picks its strokes by the place in the
 * line. A start repeat is left out at the end of a line and an end repeat at its beginning, so a
 * sign at a line break appears only on the side where it belongs. BarPainter turns unscaled
 * offsets into canvas positions for all of them.
 */
#include "core/canvas/abstract_canvas.h"
#include "core/elements/bar.h"
#include "core/layout/abstract_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

int repeatSignWidth(const Options& options) { return truncated(18 * options.scale); }

/// Where a bar line stands that opens what follows it.
int openingX(const Position& position, const Dimensions& box) {
  // The first bar line of a line has nothing before it, so it skips the padding.
  return truncated(position.barX + (position.place == PlaceInLine::First ? 0.0 : box.barPadding));
}

/// Draws the strokes and dots of a bar line at offsets, in unscaled units, from one x.
struct BarPainter {
  void thin(float offset) const {
    canvas.drawSeparator(at(offset), position.barTopY, options.scale, height());
  }
  void thick(float offset) const {
    canvas.drawLargeSeparator(at(offset), position.barTopY, options.scale, height());
  }

  void dots(float offset) const {
    const float s = options.scale;
    const bool onStaff = options.drawingStaff;
    const float top = std::trunc(onStaff ? options.staffFirstLineY : options.tabTopY);
    const int halfHeight = truncated(onStaff ? options.staffHeight : options.tabHeight) / 2;
    const float middle = top - 4 * s + halfHeight;
    // The dots sit evenly above and below the middle. At scale 1 the staff gives 50 / 6.8, cut to
    // 7 and halved to a spread of 3; the wider tablature gives 5.
    const int spread = truncated((onStaff ? 50 : 74) * s / 6.8) / 2;
    canvas.drawDot(at(offset), middle + spread, s);
    canvas.drawDot(at(offset), middle - spread, s);
  }

  // With x at 100 and scale 1, the thick stroke is at 115, the thin one at 112 and the dots at 94,
  // on the side of the repeated music.
  void endRepeatSign() const {
    thick(15);
    thin(12);
    dots(-6);
  }

  // Positions are cut to whole units after scaling, so that strokes of one sign keep to the same
  // grid.
  float at(float offset) const { return std::trunc(x + offset * options.scale); }
  float height() const { return static_cast<float>(position.barBottomY) - position.barTopY; }

  AbstractCanvas& canvas;
  const Position& position;
  const Options& options;
  int x;
};

}  // namespace

void Bar::setDimension(Dimensions& box, Options& options) { box.barPadding = truncated(2 * options.scale); }

void Bar::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  BarPainter{canvas, position, options, openingX(position, box)}.thin(0);
}

void Bar::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  drawAt(canvas, position, box, options);
}

void StartRepeat::setDimension(Dimensions& box, Options& options) {
  box.repeatPadding = repeatSignWidth(options);
}

void StartRepeat::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  if (position.place == PlaceInLine::Last) return;
  const BarPainter painter{canvas, position, options, openingX(position, box)};
  painter.thick(0);
  // Within a line, the end repeat just before has drawn its half, so the thin stroke is left out.
  // At the start of a line that half is absent and the full sign is needed.
  if (afterEnd && position.place != PlaceInLine::First) return painter.dots(-6);
  painter.thin(6);
  painter.dots(-3);
}

void EndRepeat::setDimension(Dimensions& box, Options& options) {
  // With endings, the repeat signs belong to the ends of the endings, which reserve the room
  // themselves.
  if (!hasAlternative()) box.barPadding = repeatSignWidth(options);
}

void EndRepeat::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  if (position.place == PlaceInLine::First || hasAlternative()) return;
  const BarPainter painter{canvas, position, options, position.barX};
  // At the end of a line the following start repeat draws nothing, so the full sign is needed even
  // when `beforeStart` is set.
  if (position.place == PlaceInLine::Last || !beforeStart) return painter.endRepeatSign();
  painter.thick(11);
  painter.dots(-7);
}

void StartAlternative::drawAt(AbstractCanvas& /*canvas*/, Position& position, Dimensions& box,
                              Options& options) {
  // At the end of a line the ending has not begun: the next line opens its bracket.
  if (position.place == PlaceInLine::Last) return;
  // Stored before the call because the line receives only the ending itself.
  x = openingX(position, box);
  options.currentLine->drawBeginAlternative(this);
}

void EndAlternative::setDimension(Dimensions& box, Options& options) {
  // The last ending shows no repeat sign and leaves the padding as it is, but still asks for the
  // volta row.
  if (!last_) box.barPadding = repeatSignWidth(options);
  box.voltaRow = 10;
}

void EndAlternative::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  if (position.place == PlaceInLine::First) return;
  // An ending that leads back shows the repeat sign, which its end repeat leaves out.
  if (!last_) BarPainter{canvas, position, options, position.barX}.endRepeatSign();
  // Without a linked start there is no bracket to end, though the repeat sign above is still
  // drawn.
  if (!startAlternative) return;
  options.currentLine->drawEndAlternative(
      canvas, startAlternative, static_cast<int>(startAlternative->number), !last_, position, box, options);
}

}  // namespace marlo
