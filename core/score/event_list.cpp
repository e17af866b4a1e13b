/*
 * Keeps the events sorted by time and the moments in playing order, and answers lookups by binary
 * search. Expand ticks and times both ascend along the moments, so these are searched directly.
 * Written ticks may jump back at repeats and need an index of their own. A lookup without an exact
 * match gives an empty result.
 */
#include "core/score/event_list.h"

#include <algorithm>
#include <numeric>

namespace marlo {

// Sorting moves only the owning pointers, so the note-ons that the moments point to stay where
// they are.
EventList::EventList(std::vector<TimedEvent> events, std::vector<Moment> moments)
    : events_(std::move(events)), moments_(std::move(moments)) {
  const auto earlier = [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; };
  if (!std::is_sorted(events_.begin(), events_.end(), earlier)) {
    std::stable_sort(events_.begin(), events_.end(), earlier);
  }
}

EventList::const_iterator EventList::lower_bound(double time) const {
  return std::partition_point(begin(), end(), [&](const TimedEvent& timed) { return timed.time < time; });
}

// With moments at 0 and 480, asking for 300 stops at 480 and gives null.
const Moment* EventList::momentOfExpandTick(uint32_t expandTick) const {
  const auto found = std::partition_point(
      moments_.begin(), moments_.end(), [&](const Moment& moment) { return moment.expandTick < expandTick; });
  return found != moments_.end() && found->expandTick == expandTick ? &*found : nullptr;
}

// The comparison is exact, so the time should be one taken from a moment, not computed anew.
const Moment* EventList::momentOfTime(double time) const {
  const auto found = std::partition_point(moments_.begin(), moments_.end(),
                                          [&](const Moment& moment) { return moment.time < time; });
  return found != moments_.end() && found->time == time ? &*found : nullptr;
}

std::optional<uint32_t> EventList::expandToTick(uint32_t expandTick) const {
  const Moment* moment = momentOfExpandTick(expandTick);
  return moment ? std::optional(moment->tick) : std::nullopt;
}

std::optional<double> EventList::expandToTime(uint32_t expandTick) const {
  const Moment* moment = momentOfExpandTick(expandTick);
  return moment ? std::optional(moment->time) : std::nullopt;
}

std::optional<uint32_t> EventList::timeToTick(double time) const {
  const Moment* moment = momentOfTime(time);
  return moment ? std::optional(moment->tick) : std::nullopt;
}

std::optional<uint32_t> EventList::timeToExpand(double time) const {
  const Moment* moment = momentOfTime(time);
  return moment ? std::optional(moment->expandTick) : std::nullopt;
}

std::optional<double> EventList::tickToTime(uint32_t tick) const {
  // Differing sizes mean that the index is not made yet. The stable sort keeps playing order among
  // equal ticks: moments with ticks 0, 480, 0, 480 give the indexes 0, 2, 1, 3, and tick 480 finds
  // index 1, its first pass.
  if (momentsByTick_.size() != moments_.size()) {
    momentsByTick_.resize(moments_.size());
    std::iota(momentsByTick_.begin(), momentsByTick_.end(), 0);
    std::stable_sort(momentsByTick_.begin(), momentsByTick_.end(),
                     [&](uint32_t a, uint32_t b) { return moments_[a].tick < moments_[b].tick; });
  }
  const auto found = std::partition_point(momentsByTick_.begin(), momentsByTick_.end(),
                                          [&](uint32_t index) { return moments_[index].tick < tick; });
  if (found == momentsByTick_.end() || moments_[*found].tick != tick) return std::nullopt;
  return moments_[*found].time;
}

EventList::const_iterator EventList::expandToEvent(uint32_t expandTick) const {
  const Moment* moment = momentOfExpandTick(expandTick);
  if (!moment || !moment->noteOn) return end();
  // Other events may share the time of the note-on, so the search starts at the first of them and
  // goes on until it meets the very same object.
  return std::find_if(lower_bound(moment->noteOnTime), end(),
                      [&](const TimedEvent& timed) { return timed.event.get() == moment->noteOn; });
}

}  // namespace marlo
