#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/score/event_list.h"

namespace marlo {

/// Collects the events of a song while they are built, and keeps that work within the limits.
class EventSink {
 public:
  template <typename Event, typename... Arguments>
  Event& add(double time, Arguments&&... arguments) {
    if (events_.size() >= limits::kMaxEvents) raiseTooLong();
    events_.push_back({time, std::make_unique<Event>(std::forward<Arguments>(arguments)...)});
    return static_cast<Event&>(*events_.back().event);
  }

  void reserve(size_t events) { events_.reserve(std::min(events, limits::kMaxEvents)); }

  /// Counts work that need not make an event.
  void countSteps(size_t steps) {
    steps_ += steps;
    if (steps_ > limits::kMaxPlayingSteps) raiseTooLong();
  }

  /// The events in the order they were added.
  std::vector<TimedEvent> take() { return std::move(events_); }

  [[noreturn]] static void raiseTooLong() { raise_exception("The song has too many events to play"); }

 private:
  std::vector<TimedEvent> events_;
  size_t steps_ = 0;
};

}  // namespace marlo
