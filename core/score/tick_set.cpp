/*
 * Keeps ticks in a sorted vector without duplicates, placing one by binary search or merging a
 * whole batch, and turns note lengths into bounded tick numbers.
 */
#include "core/score/tick_set.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"

namespace marlo {

TickSet::const_iterator TickSet::find(uint32_t tick) const {
  const auto found = lower_bound(tick);
  return found != end() && *found == tick ? found : end();
}

void TickSet::insert(uint32_t tick) {
  const auto next = lower_bound(tick);
  if (next == end() || *next != tick) ticks_.insert(next, tick);
}

void TickSet::insertAll(std::vector<uint32_t> ticks) {
  // The ticks usually come as a few ascending runs, which suits a merge sort.
  if (!std::is_sorted(ticks.begin(), ticks.end())) std::stable_sort(ticks.begin(), ticks.end());
  // `added` marks where the second sorted run starts in the grown vector: 5 9 added to a set of 3
  // 5 gives 5 9 3 5, merged to 3 5 5 9 and then stripped to 3 5 9.
  const auto added = ticks.insert(ticks.end(), ticks_.begin(), ticks_.end());
  std::inplace_merge(ticks.begin(), added, ticks.end());
  ticks_ = std::move(ticks);
  ticks_.erase(std::unique(ticks_.begin(), ticks_.end()), ticks_.end());
}

uint32_t toTick(double wholeNotes, uint32_t resolution) {
  return checkedTick(truncated<uint32_t>(std::round(wholeNotes * resolution)));
}

uint32_t checkedTick(int64_t tick) {
  // The test runs on 64 bits, before the cast could wrap the value.
  if (tick < 0 || tick > limits::kMaxTick) raise_exception("The song is too long for its resolution");
  return static_cast<uint32_t>(tick);
}

void checkTimelineSize(size_t ticks) {
  if (ticks > limits::kMaxTimelineTicks) raise_exception("The song is too long with its repeats");
}

}  // namespace marlo
