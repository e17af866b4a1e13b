#include "core/score/song_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/elements/rhythm_mark.h"
#include "core/elements/tempo_change.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

constexpr uint32_t kNoTick = std::numeric_limits<uint32_t>::max();

/// The mark of the first marked staff in the last part that has one.
const RhythmMark* rhythmMarkOf(const Scores& song) {
  for (auto part = song.parts.rbegin(); part != song.parts.rend(); ++part) {
    for (const auto& staff : (*part)->getStaffs()) {
      if (const RhythmMark* mark = staff->getRhythmMark()) return mark;
    }
  }
  return nullptr;
}

/// From tick 0 on, slices of one note value take turns at being long and short.
class Swing {
 public:
  explicit Swing(const Scores& song) : mark_(rhythmMarkOf(song)) {
    if (mark_ && mark_->unit != 0) slice_ = song.getResolution() / mark_->unit;
  }

  /// How many even ticks the span lasts.
  double ticksBetween(uint32_t from, uint32_t to) const {
    if (slice_ == 0 || from == to) return to - from;
    if (mark_->divisor == 0) return std::numeric_limits<double>::infinity();
    const uint32_t inSecond = ticksInSecondSlices(to) - ticksInSecondSlices(from);
    return (to - from - inSecond) * ratio(mark_->firstPart) + inSecond * ratio(mark_->secondPart);
  }

 private:
  double ratio(uint8_t part) const { return static_cast<float>(part) / static_cast<float>(mark_->divisor); }

  uint32_t ticksInSecondSlices(uint32_t end) const {
    const uint32_t slices = end / slice_;
    return slices / 2 * slice_ + (slices % 2 == 1 ? end % slice_ : 0);
  }

  const RhythmMark* mark_;
  uint32_t slice_ = 0;
};

/// The first staff to have an expand tick tells its written tick.
std::vector<Moment> untimedMoments(const Scores& song) {
  std::vector<Moment> moments;
  moments.reserve(song.getExpandTicks().size());
  for (const uint32_t expandTick : song.getExpandTicks()) moments.push_back({expandTick, kNoTick, 0});

  for (const auto& part : song.parts) {
    for (const auto& staff : part->getStaffs()) {
      auto next = moments.begin();
      for (const TickVisit& visit : staff->getVisits()) {
        const auto earlier = [&](const Moment& moment) { return moment.expandTick < visit.expandTick; };
        if (next != moments.end() && earlier(*next))
          next = std::partition_point(next, moments.end(), earlier);
        if (next == moments.end() || next->expandTick != visit.expandTick) continue;
        if (next->tick == kNoTick) next->tick = visit.tick;
        ++next;
      }
    }
  }
  std::erase_if(moments, [](const Moment& moment) { return moment.tick == kNoTick; });
  return moments;
}

}  // namespace

std::vector<Moment> momentsOf(const Scores& song) {
  std::vector<Moment> moments = untimedMoments(song);
  const Swing swing(song);
  Moment previous{0, 0, kLeadInMs};
  for (auto moment = moments.begin(); moment != moments.end(); previous = *moment++) {
    // A span is timed by the tempo in force at its start.
    const double msPerTick = song.getLastTempoChange(previous.tick)->getMsPerTick(song.getResolution(), 1);
    moment->time = previous.time + swing.ticksBetween(previous.expandTick, moment->expandTick) * msPerTick;
    if (!std::isfinite(moment->time)) return {moments.begin(), moment};
  }
  return moments;
}

}  // namespace marlo
