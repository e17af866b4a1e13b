/*
 * Measures rests and paints them on a staff or a tablature. After setDimension has sized the box,
 * drawAt or drawTabAt stores the place in `drawn`, and drawBase works from that record to pick the
 * sign for the base value and add the dots. highlight paints again from the same record, so it
 * needs an earlier drawAt.
 */
#include <algorithm>
#include <array>

#include "core/base/limits.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/rest.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

/// From the staff's origin down to the top of a rest.
constexpr float kTop = 15;
constexpr float kHeight = 40;

struct RestGlyph {
  uint16_t base;
  void (AbstractCanvas::*draw)(float x, float y, float scale);
};

// Whole and half rests are not listed because their draw methods also take the tab flag, which
// this pointer type has no room for.
constexpr auto kShortRests = std::to_array<RestGlyph>({
    {4, &AbstractCanvas::drawRest4},
    {8, &AbstractCanvas::drawRest8},
    {16, &AbstractCanvas::drawRest16},
    {32, &AbstractCanvas::drawRest32},
    {64, &AbstractCanvas::drawRest64},
    {128, &AbstractCanvas::drawRest128},
});

}  // namespace

void Rest::setDimension(Dimensions& box, Options& options) {
  const float s = options.scale;
  box.width = truncated(10 * s);
  box.yMin = 0;
  box.yMax = truncated(50 * s);
  box.accidentalPadding = truncated(box.accidentalPadding + 5 * s);
  Beat::setDimension(box, options);
}

void Rest::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  if (visible_) {
    const float s = options.scale;
    drawn.x = position.noteX;
    drawn.width = box.width;
    drawn.scale = s;
    drawn.minY = position.y + kTop * s;
    drawn.maxY = position.y + (kTop + kHeight) * s;
    drawBase(canvas, false, s);
  }
  Beat::drawAt(canvas, position, box, options);
}

// With a staff in view the rest is already shown there, so the tablature stays empty.
void Rest::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  if (!visible_ || options.showsStaff()) return;
  drawn.x = position.noteX;
  drawn.minY = options.tabBottomY - 5 * options.scale;
  drawn.maxY = drawn.minY + kHeight * options.scale;
  drawBase(canvas, true, options.scale);
}

void Rest::highlight(AbstractCanvas& canvas, Options& options) {
  if (visible_ && options.showsStaff()) drawBase(canvas, false, options.scale);
}

void Rest::drawBase(AbstractCanvas& canvas, bool tab, float scale) const {
  // Undoes the kTop offset that drawAt added, which gives back position.y. From drawTabAt it comes
  // to 20 units above tabBottomY.
  const float y = drawn.minY - kTop * scale;
  const uint16_t base = getDuration().getBase();
  if (base == 1) canvas.drawRestWhole(drawn.x, y, tab, scale);
  if (base == 2) canvas.drawRest2(drawn.x, y, tab, scale);
  // A base without a sign, such as 0, matches nothing here, but its dots are still drawn.
  for (const RestGlyph& glyph : kShortRests) {
    if (glyph.base == base) (canvas.*glyph.draw)(drawn.x, y, scale);
  }
  const int dots = std::min<int>(getDuration().getDots(), limits::kMaxRepeatedSigns);
  for (int dot = 0; dot < dots; ++dot) canvas.drawDot(drawn.x + 10 * dot * scale, y + 22 * scale, scale);
}

}  // namespace marlo
