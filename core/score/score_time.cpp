// The lookups of a part between written ticks and expand ticks.

#include "core/base/log.h"
#include "core/score/score.h"

namespace marlo {

uint32_t Score::getTickForExpandTick(uint32_t expandTick) const {
  for (const auto& staff : staves_) {
    // The staves are asked in order and the first to have the expand tick answers. As 0 can also
    // be a genuine written tick, the result alone does not tell success from failure.
    if (staff->hasExpandTickOn(expandTick)) return staff->getTickForExpandTick(expandTick);
  }
  // A score without staves answers 0 without the warning.
  if (!staves_.empty()) MARLO_WARNING("no staff has expanding Tick : " + std::to_string(expandTick));
  return 0;
}

uint32_t Score::getFirstExpandTickForTick(uint32_t tick) const {
  for (const auto& staff : staves_) {
    if (!staff->hasTickOn(tick)) continue;
    const std::vector<uint32_t> expandTicks = staff->getExpandTicksForTick(tick);
    if (!expandTicks.empty()) return expandTicks.front();
    // Only the first staff that has the tick is asked; later staves are not tried.
    break;
  }
  MARLO_WARNING("no staff has Tick : " + std::to_string(tick));
  return 0;
}

uint32_t Score::getClosestTick(uint32_t expandTick) const {
  const auto found = expandTicks_.lower_bound(expandTick);
  // The search rounds up: with expand ticks 0, 480 and 960, a query of 481 gives 960. Past the end
  // the answer is lastExpandTick_.
  return found == expandTicks_.end() ? lastExpandTick_ : *found;
}

uint32_t Score::getLastPlayableTick() const {
  std::vector<Chord*> chords;
  for (auto tick = ticks_.rbegin(); tick != ticks_.rend(); ++tick) {
    getChordsForExpandTick(*tick, chords);
    if (!chords.empty()) return *tick;
  }
  return 0;
}

void Score::getChordsForExpandTick(uint32_t expandTick, std::vector<Chord*>& chords) const {
  // The staves share one vector and nothing here empties it, so a caller that reuses it clears it
  // first.
  for (const auto& staff : staves_) staff->getChordsForExpandTick(expandTick, chords);
}

TimeChange* Score::getLastTimeChange(uint32_t tick) const {
  return staves_.empty() ? defaultTime_.get() : staves_.front()->getTimeSignatures().at(tick);
}

}  // namespace marlo
