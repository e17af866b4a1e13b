/*
 * Answers where things lie in the finished layout: the tick under a point, or the rectangle of a
 * tick or a range of bars. Lines are found by binary search, columns by the index of their tick.
 * Expanded ticks are first folded into written ones, because lines and columns know only those;
 * ticks in an answer are unfolded again. Pointers to lines and columns hold until the next layout
 * replaces them.
 */
#include <algorithm>
#include <utility>

#include "core/base/log.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

/// The last line that `hasBegun` holds for, or null.
template <typename Predicate>
Line* lastBegun(const std::vector<std::unique_ptr<Line>>& lines, Predicate hasBegun) {
  // The condition must hold for a leading run of lines and for none after it, which ascending tops
  // and first ticks ensure. With tops 0, 120 and 240 and a y of 130 the search stops at the third
  // line, so the second is answered.
  const auto after = std::partition_point(lines.begin(), lines.end(), hasBegun);
  return after == lines.begin() ? nullptr : std::prev(after)->get();
}

}  // namespace

const Dimensions* ScoreGui::getDimensions(uint32_t tick) const {
  const auto found = columnTicks_.find(tick);
  // The place of the tick in the set is the index of its column.
  return found == columnTicks_.end() ? nullptr : &columns_[found - columnTicks_.begin()];
}

Dimensions* ScoreGui::getDimensions(uint32_t tick) {
  // Casting const away is sound, since this overload runs on a view that is not const.
  return const_cast<Dimensions*>(std::as_const(*this).getDimensions(tick));
}

Line* ScoreGui::getLineOfY(float y) const {
  Line* line = lastBegun(lines_, [y](const auto& each) { return each->getTop() <= y; });
  // A y on the border of two lines belongs to the lower one. Above the first line and below the
  // last the answer is null.
  return line && y < 1.0 * line->getTop() + line->getHeight() ? line : nullptr;
}

// Only the starts are compared. With lines from 0 and 1920, tick 1920 belongs to the second, and
// so does any tick beyond its end.
Line* ScoreGui::getLineOfTick(uint32_t tick) const {
  return lastBegun(lines_, [tick](const auto& each) { return each->firstTick <= tick; });
}

uint32_t ScoreGui::getExpandTickFromXY(float x, float y) const {
  if (!score) return 0;
  if (const Line* line = getLineOfY(y)) {
    const uint32_t tick = line->getTickOfX(x);
    // A written tick in a repeated passage is played more than once; the first time is answered. 0
    // means the start as well as no hit.
    if (score->hasTickOn(tick)) return score->getFirstExpandTickForTick(tick);
  }
  MARLO_WARNING("");
  return 0;
}

HightlightPosition ScoreGui::getHighlightPos(uint32_t expandTick) const {
  HightlightPosition out;
  if (!hasTickOn(expandTick)) return out;
  const TickSet& expandTicks = score->getExpandTicks();
  // On the last expanded tick there is no next one, and the field keeps its default.
  if (const auto next = expandTicks.upper_bound(expandTick); next != expandTicks.end())
    out.nextExpandTick = *next;

  const uint32_t tick = score->getTickForExpandTick(expandTick);
  const Dimensions* column = getDimensions(tick);
  const Line* line = getLineOfTick(tick);
  if (!column || !line) return out;
  // lineX is the place within the printed line, unlike x, which counts along the unbroken row.
  out.x = column->lineX;
  out.y = line->yStart;
  out.width = column->width;
  out.height = line->getHeight();
  out.yOffset = line->yOffset;
  out.lineNumber = line->lineNumber;
  if (const StaffBar* bar = getMainStaffBar(tick)) {
    out.barStartX = bar->startX;
    out.barEndX = bar->endX;
  }
  return out;
}

void ScoreGui::getHighlightSmoothPos(uint32_t fromExpandTick, uint32_t toExpandTick,
                                     HighLightPositionSmooth& out) const {
  if (!hasTickOn(fromExpandTick) || !hasTickOn(toExpandTick)) {
    out.valid = false;
    return;
  }
  const uint32_t fromTick = score->getTickForExpandTick(fromExpandTick);
  const uint32_t toTick = score->getTickForExpandTick(toExpandTick);
  const Dimensions* from = getDimensions(fromTick);
  const Dimensions* to = getDimensions(toTick);
  Line* line = getLineOfTick(fromTick);
  const Line* toLine = getLineOfTick(toTick);
  if (!from || !to || !line || !toLine) {
    MARLO_WARNING("probl");
    return;
  }
  const float x1 = from->lineX;
  // False when the target stands on another line or when a repeat jumps back on the same one. The
  // run then ends at the right edge of its own column: lineX 100, width 12 and right padding 24
  // give an x2 of 136.
  const bool runsOn = line == toLine && from->lineX < to->lineX;
  out = {.line = line,
         .y = static_cast<unsigned>(line->yStart),
         .height = static_cast<unsigned>(line->getHeight()),
         .valid = true,
         .fromExpandTick = fromExpandTick,
         .toExpandTick = toExpandTick,
         .x1 = x1,
         .x2 = runsOn ? to->lineX : x1 + from->paddingRight + from->width};
}

int ScoreGui::getHightlightPositionBeetween(uint32_t fromExpandTick, uint32_t toExpandTick,
                                            HightlightPositionBeetween& out) const {
  // Cleared before the checks, so that every return of 0 leaves it all zero.
  out = {};
  if (lines_.empty() || !hasTickOn(fromExpandTick) || !hasTickOn(toExpandTick)) return 0;
  const StaffBar* start = getMainStaffBar(score->getTickForExpandTick(fromExpandTick));
  const StaffBar* end = getMainStaffBar(score->getTickForExpandTick(toExpandTick));
  if (!start || !end) return 0;
  // Lines exist at this point and breakLines lets the first one begin at tick 0, so a line is
  // found for each bar.
  Line* startLine = getLineOfTick(start->firstTick);
  Line* endLine = getLineOfTick(end->firstTick);
  const auto widthOf = [](const StaffBar& bar) { return truncated(1.0 * bar.endX - bar.startX); };
  // The range covers whole bars. For bars from 40 to 200 and from 200 to 330 it starts at 40 with
  // width 160, and ends at 330 with width 130.
  out = {.startExpandTick = score->getFirstExpandTickForTick(start->firstTick),
         .startLine = startLine,
         .startY = startLine->getTop(),
         .startHeight = startLine->getHeight(),
         .startX = start->startX,
         .startWidth = widthOf(*start),
         .endExpandTick = score->getFirstExpandTickForTick(end->firstTick),
         .endLine = endLine,
         .endY = endLine->getTop(),
         .endHeight = endLine->getHeight(),
         .endX = end->endX,
         .endWidth = widthOf(*end)};
  return out.endHeight;
}

int ScoreGui::getHightlightPositionBeetween(float x1, float y1, float x2, float y2,
                                            HightlightPositionBeetween& out) const {
  const uint32_t first = getExpandTickFromXY(x1, y1);
  const uint32_t second = getExpandTickFromXY(x2, y2);
  // Sorted because the second point may lie before the first. A point that hits nothing counts as
  // tick 0.
  return getHightlightPositionBeetween(std::min(first, second), std::max(first, second), out);
}

TempoChange* ScoreGui::getTempoChange(uint32_t expandTick) const {
  return score ? score->getLastTempoChange(score->getTickForExpandTick(expandTick)) : nullptr;
}

TimeChange* ScoreGui::getTimeChange(uint32_t expandTick) const {
  return score ? score->getLastTimeChange(score->getTickForExpandTick(expandTick)) : nullptr;
}

}  // namespace marlo
