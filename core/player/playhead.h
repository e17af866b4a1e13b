#pragma once

#include <cstddef>
#include <limits>
#include <span>

#include "core/player/playing_notes.h"
#include "core/score/event_list.h"
#include "core/score/tick_set.h"

namespace marlo {

/// Where the clock stands among the expand ticks of a part.
struct TickPosition {
  /// The last tick whose time has been reached; during the lead-in, the first.
  unsigned tick = 0;
  /// The tick after it; at the end, the same one.
  unsigned nextTick = 0;
  /// The way from one to the other; negative during the lead-in.
  float fraction = 0;
};

/// The score clock and its place in a song's events.
class Playhead {
 public:
  /// Starts to walk `events`, from the time at which the events before them were released.
  void follow(const EventList& events);
  /// Lets go of the events, and keeps the time.
  void release();
  bool hasEvents() const { return events_ != nullptr; }

  double timeMs() const { return timeMs_; }
  void advance(double ms) { timeMs_ += ms; }
  /// Moves the clock alone: the events that it passes come due, and those taken before do not come again.
  void setTime(double ms) { timeMs_ = ms; }
  /// Back to time 0 and the very first event.
  void rewind();

  // The rest needs events.

  /// The events at `timeMs` are still to come.
  void seek(double timeMs);
  /// The next event whose time has been reached, or null.
  const TimedEvent* takeDue();
  /// The events that have not been taken.
  std::span<const TimedEvent> coming() const { return {events_->begin() + index(), events_->end()}; }
  /// Makes the last `count` events that were taken come again.
  void putBack(size_t count) { next_ -= count; }
  TickPosition positionAmong(const TickSet& ticks) const;

  PlayingNotes playingNotes;

 private:
  static constexpr double kBeforeAll = -std::numeric_limits<double>::infinity();

  std::ptrdiff_t index() const { return static_cast<std::ptrdiff_t>(next_); }
  void continueFrom(double timeMs);

  const EventList* events_ = nullptr;
  size_t next_ = 0;
  double timeMs_ = 0;
  double resumeMs_ = kBeforeAll;
};

}  // namespace marlo
