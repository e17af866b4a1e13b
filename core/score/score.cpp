/*
 * Holds a part's staves together with the ticks and tempo marks gathered from them. `init` leads
 * the set-up: `pre_init` prepares the staves and drops those without beats, `setDrawables`
 * collects the ticks of the rest, and `tick_mapping` builds the tempo map. Two flags keep finished
 * work from being repeated; a changed resolution or `clean` resets both. The tempo maps hold plain
 * pointers to marks in the staves, so they must be rebuilt when staves are dropped.
 */
#include "core/score/score.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"

namespace marlo {

Score::Score() : defaultTime_(std::make_unique<TimeChange>()) {}

Score::~Score() { releaseStaves(0); }

// Drops staves from the back until `kept` are left. A staff shared through `merge` or `lightclone`
// may name another part as its own, and that link must stay.
void Score::releaseStaves(size_t kept) {
  for (; staves_.size() > kept; staves_.pop_back()) {
    if (staves_.back()->getScore() == this) staves_.back()->setScore(nullptr);
  }
}

void Score::setProgram(int program) {
  program_ = program;
  if (!isPercussion()) return;
  for (const auto& staff : staves_) staff->usePercussionClef();
}

std::shared_ptr<Staff> Score::addStaff(const std::string& /*label*/) {
  return staves_.emplace_back(std::make_shared<Staff>(this));
}

std::shared_ptr<Staff> Score::getStaff(uint8_t id) const {
  for (const auto& staff : staves_) {
    if (staff->getID() == id) return staff;
  }
  return nullptr;
}

void Score::addDrawable(uint32_t tick, std::unique_ptr<Drawable> element) {
  for (const auto& staff : staves_) {
    if (staff->hasTickOn(tick)) staff->addDrawablePostInit(element->clone(), tick);
  }
}

std::shared_ptr<Score> Score::clone() const {
  auto copy = std::make_shared<Score>();
  copy->name = name;
  copy->secondName = secondName;
  copy->trackName = trackName;
  copy->volume = volume;
  copy->mute = mute;
  copy->solo = solo;
  copy->program_ = program_;
  copy->resolution_ = resolution_;
  for (const auto& staff : staves_) copy->staves_.emplace_back(staff->clone())->setScore(copy.get());
  return copy;
}

// The staves go on naming the original part. Copying `preInitialised_` keeps `init` from setting
// them up again, while `initialised_` stays false so that the tempo map still gets built.
std::shared_ptr<Score> Score::lightclone() const {
  auto copy = std::make_shared<Score>();
  copy->staves_ = staves_;
  copy->preInitialised_ = preInitialised_;
  copy->resolution_ = resolution_;
  copy->setTicks();
  return copy;
}

void Score::merge(const Score* other) {
  const auto shared = other->staves_;  // `other` may be this part.
  staves_.insert(staves_.end(), shared.begin(), shared.end());
  ticks_.insertAll({other->ticks_.begin(), other->ticks_.end()});
  expandTicks_.insertAll({other->expandTicks_.begin(), other->expandTicks_.end()});
}

void Score::clean() {
  releaseStaves(0);
  initialised_ = preInitialised_ = false;
  resolution_ = 1;
  setDrawables();
  tick_mapping();
}

uint32_t Score::setResolution(uint32_t resolution) {
  uint32_t merged = merge_resolution(resolution_, std::max(resolution, 1u));
  // Each staff may raise the result, so the second loop brings earlier staves up to the final
  // value.
  for (const auto& staff : staves_) merged = staff->setResolution(merged);
  for (const auto& staff : staves_) {
    if (staff->getResolution() != merged) staff->setResolution(merged);
  }
  // Ticks that were placed at the old resolution no longer hold.
  if (merged != resolution_) initialised_ = preInitialised_ = false;
  return resolution_ = merged;
}

bool Score::init(bool force, bool computeEndMeasures, bool splitVoices) {
  // `force` overrides only `initialised_`: once `preInitialised_` is set, just the ticks and tempo
  // map are rebuilt.
  if (force || !initialised_) {
    pre_init(computeEndMeasures, splitVoices);
    // Set after `pre_init`, because a resolution change in there clears both flags.
    initialised_ = true;
    setDrawables();
    tick_mapping();
  }
  return !staves_.empty();
}

bool Score::pre_init(bool computeEndMeasures, bool splitVoices) {
  if (preInitialised_) return !staves_.empty();
  const auto disagrees = [&](const auto& staff) { return staff->getResolution() != resolution_; };
  if (std::any_of(staves_.begin(), staves_.end(), disagrees)) setResolution(resolution_);

  size_t kept = 0;
  size_t timelineSize = 0;
  for (auto& staff : staves_) {
    staff->pre_init(this);
    const bool hasBeats = staff->init(this, computeEndMeasures, splitVoices);
    checkTimelineSize(timelineSize += staff->timelineSize());
    // Moves staves with beats to the front in their order. If B of A, B, C has none, the result is
    // A, C, B, and `releaseStaves(2)` drops B.
    if (hasBeats) staff.swap(staves_[kept++]);
  }
  releaseStaves(kept);
  preInitialised_ = true;
  return !staves_.empty();
}

void Score::setDrawables() {
  ticks_.clear();
  expandTicks_.clear();
  setTicks();
}

void Score::setTicks() {
  std::vector<uint32_t> ticks;
  std::vector<uint32_t> expandTicks;
  for (const auto& staff : staves_) {
    if (staff->isActive()) staff->setTicks(ticks, expandTicks);
  }
  ticks_.insertAll(std::move(ticks));
  expandTicks_.insertAll(std::move(expandTicks));
  lastTick_ = ticks_.last();
  lastExpandTick_ = expandTicks_.last();
}

void Score::tick_mapping() {
  tempoMarks_.clear();
  for (const auto& staff : staves_) {
    for (const auto& [tick, entry] : staff->getByTicks()) {
      if (!entry.holds(LilyPlace::Tempo)) continue;
      entry.forEach<TempoChange>([&, at = tick](TempoChange& mark) { tempoMarks_[at] = &mark; });
    }
  }
  tempoMap_.clear();
  for (const auto& [tick, mark] : tempoMarks_) tempoMap_.set(tick, mark);
  // Equal marks at 0 and 96 and a different one at 192 leave 0 and 192 here, while `tempoMarks_`
  // keeps all three.
  tempoMap_.check();
}

}  // namespace marlo
