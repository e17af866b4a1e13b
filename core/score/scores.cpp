/*
 * Joins the parts of a song into one timeline. Set-up runs in a fixed order: the parts agree on a
 * resolution, each is set up in it, empty parts go, and then the tempo map, the merged expand
 * ticks and the timed events are built from those that remain. Changes to the parts after that
 * reach the merged data only when it is rebuilt. Lookups read the merged ticks or ask the parts in
 * order, the first match winning.
 */
#include "core/score/scores.h"

#include <algorithm>

#include "core/base/log.h"
#include "core/elements/tempo_change.h"
#include "core/score/event_builder.h"

namespace marlo {
namespace {

bool isDefaultTempo(const TempoChange& mark) {
  return mark.getReference() == TempoChange::kDefaultReference &&
         mark.getTempo() == TempoChange::kDefaultTempo;
}

}  // namespace

Scores::Scores(uint32_t resolution) : resolution_(resolution) {}

Scores::~Scores() = default;

std::shared_ptr<Score> Scores::getScore(uint32_t index) const {
  return index < parts.size() ? parts[index] : nullptr;
}

std::shared_ptr<Scores> Scores::clone() const {
  // Only the resolution and the parts are carried over; the tempo map, events and sections of the
  // copy stay empty until they are built for it.
  auto copy = std::make_shared<Scores>(resolution_);
  for (const auto& part : parts) copy->parts.push_back(part->clone());
  return copy;
}

uint32_t Scores::setResolution() {
  for (const auto& part : parts) resolution_ = part->setResolution(resolution_);
  // Each part was given the result of those before it, so an early part may hold an outdated
  // value. If the first answers 480 and the second 960, this loop sends 960 back to the first.
  for (const auto& part : parts) {
    if (part->getResolution() != resolution_) part->setResolution(resolution_);
  }
  return resolution_;
}

void Scores::init(bool computeEndMeasures, bool splitVoices) {
  setResolution();
  size_t timelineSize = 0;
  for (const auto& part : parts) {
    part->init(false, computeEndMeasures, splitVoices);
    for (const auto& staff : part->getStaffs()) timelineSize += staff->timelineSize();
    // The sum runs across the parts and is checked after each one, so that an oversized song can
    // be stopped before its remaining parts are set up.
    checkTimelineSize(timelineSize);
  }
  // Later parts move down when one is dropped, so track numbers are settled only after this line.
  std::erase_if(parts, [](const auto& part) { return part->getStaffs().empty(); });
  if (parts.empty()) parts.push_back(std::make_shared<Score>());
  initTempoMap();
  init_player_events();
}

void Scores::initTempoMap() {
  // The map holds bare pointers to the marks in tempoChanges_, so it is emptied before they are
  // destroyed.
  tempoMap_.clear();
  tempoChanges_.clear();
  for (const auto& part : parts) {
    for (const auto& [tick, mark] : part->getTempoMarks()) {
      // A part that only restates the default must not override the tempo of an earlier part.
      if (tick == 0 && isDefaultTempo(*mark)) continue;
      tempoChanges_.push_back(std::make_unique<TempoChange>(mark->getReference(), mark->getTempo()));
      tempoMap_.set(tick, tempoChanges_.back().get());
    }
  }
}

void Scores::init_player_events() {
  std::vector<uint32_t> expandTicks;
  for (const auto& part : parts) {
    expandTicks.insert(expandTicks.end(), part->getExpandTicks().begin(), part->getExpandTicks().end());
  }
  expandTicks_.clear();
  expandTicks_.insertAll(std::move(expandTicks));
  events_ = load_player_events(*this);
}

uint32_t Scores::getNextTick(uint32_t expandTick) const {
  const auto next = expandTicks_.upper_bound(expandTick);
  // A next tick is greater than expandTick and therefore above 0, which leaves 0 free to mean that
  // there is none.
  return hasTickOn(expandTick) && next != expandTicks_.end() ? *next : 0;
}

uint32_t Scores::getTickForExpandTick(uint32_t expandTick) const {
  for (const auto& part : parts) {
    if (part->hasExpandTickOn(expandTick)) return part->getTickForExpandTick(expandTick);
  }
  MARLO_WARNING("no score has expanding Tick : " + std::to_string(expandTick));
  return 0;
}

}  // namespace marlo
