#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/score/player_event.h"

namespace marlo {

/// The silence before tick 0 of every song, in milliseconds.
inline constexpr double kLeadInMs = 3000.0;

struct TimedEvent {
  /// Milliseconds from the start of playback.
  double time;
  std::unique_ptr<PlayerEvent> event;
};

/// One expand tick of a song, with the written tick that it plays and its time in milliseconds.
struct Moment {
  uint32_t expandTick;
  uint32_t tick;
  double time;
  /// The latest note-on made up to this tick, grace notes aside; null before the first.
  const PlayerEvent* noteOn = nullptr;
  double noteOnTime = 0;
};

/// The events of a song in ascending time (equal times in the order they were made), and the lookups
/// between ticks and times.
class EventList {
 public:
  using const_iterator = std::vector<TimedEvent>::const_iterator;
  using iterator = const_iterator;
  using value_type = TimedEvent;

  EventList() = default;
  /// The events may come in any order; the moments come in ascending expand tick.
  EventList(std::vector<TimedEvent> events, std::vector<Moment> moments);

  const_iterator begin() const { return events_.begin(); }
  const_iterator end() const { return events_.end(); }
  bool empty() const { return events_.empty(); }
  size_t size() const { return events_.size(); }
  const TimedEvent& operator[](size_t index) const { return events_[index]; }
  const TimedEvent& back() const { return events_.back(); }
  /// The first event that is not before the time.
  const_iterator lower_bound(double time) const;

  const std::vector<Moment>& moments() const { return moments_; }
  std::optional<uint32_t> expandToTick(uint32_t expandTick) const;
  std::optional<double> expandToTime(uint32_t expandTick) const;
  /// The time of the first pass over a written tick.
  std::optional<double> tickToTime(uint32_t tick) const;
  /// These two know the exact times of the moments only.
  std::optional<uint32_t> timeToTick(double time) const;
  std::optional<uint32_t> timeToExpand(double time) const;
  /// The note-on of the moment, or end().
  const_iterator expandToEvent(uint32_t expandTick) const;

 private:
  const Moment* momentOfExpandTick(uint32_t expandTick) const;
  const Moment* momentOfTime(double time) const;

  std::vector<TimedEvent> events_;
  std::vector<Moment> moments_;
  /// Indexes of the moments by written tick; made on first use.
  mutable std::vector<uint32_t> momentsByTick_;
};

}  // namespace marlo
