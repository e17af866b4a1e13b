/*
 * Keeps a clock and an index into a song's time-ordered events, and finds the clock's place among
 * a part's ticks. The caller moves the clock, then calls takeDue until it gives null. The event
 * list is borrowed from follow to release; between songs only times are kept, as an index would
 * mean nothing in a rebuilt list.
 */
#include "core/player/playhead.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace marlo {

void Playhead::follow(const EventList& events) {
  events_ = &events;
  continueFrom(resumeMs_);
}

void Playhead::release() {
  if (!events_) return;
  // Events at the clock's very time have been played, unless a seek has just led there.
  resumeMs_ = std::nextafter(timeMs_, std::numeric_limits<double>::infinity());
  // Events that are due but not yet taken must come again: if a seek led to 500 and the next event
  // is at 500, playback resumes at 500, not just above it.
  if (!coming().empty()) resumeMs_ = std::min(resumeMs_, coming().front().time);
  playingNotes.clear();
  events_ = nullptr;
}

void Playhead::rewind() {
  timeMs_ = 0;
  next_ = 0;
  resumeMs_ = kBeforeAll;
}

void Playhead::seek(double timeMs) {
  timeMs_ = timeMs;
  continueFrom(timeMs);
}

void Playhead::continueFrom(double timeMs) {
  next_ = static_cast<size_t>(events_->lower_bound(timeMs) - events_->begin());
}

const TimedEvent* Playhead::takeDue() {
  const bool due = next_ < events_->size() && (*events_)[next_].time <= timeMs_;
  return due ? &(*events_)[next_++] : nullptr;
}

TickPosition Playhead::positionAmong(const TickSet& ticks) const {
  if (ticks.empty()) return {};
  const std::vector<Moment>& moments = events_->moments();
  const auto unreached = std::partition_point(
      moments.begin(), moments.end(), [this](const Moment& moment) { return moment.time <= timeMs_; });
  auto current =
      unreached == moments.begin() ? ticks.begin() : ticks.upper_bound(std::prev(unreached)->expandTick);
  // Steps back from the first tick after the moment to the last one at or before it: with ticks 0,
  // 480 and 960, a moment at 500 gives 480.
  if (current != ticks.begin()) --current;
  if (std::next(current) == ticks.end()) return {*current, *current, 0};

  TickPosition position{*current, *std::next(current), 0};
  const auto from = events_->expandToTime(position.tick);
  const auto to = events_->expandToTime(position.nextTick);
  // With the ticks at 1000 and 1500 ms, a clock at 1250 gives 0.5. Unknown or equal times leave
  // the fraction at 0.
  if (from && to && *to > *from) position.fraction = static_cast<float>((timeMs_ - *from) / (*to - *from));
  return position;
}

}  // namespace marlo
