// The unfolded timeline of a staff: its written ticks in the order a player reads them.

#include <algorithm>
#include <optional>

#include "core/elements/bar.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

// Walking the timeline changes these counters, so a second walk would otherwise find the repeats
// already played.
void forgetPasses(const ByTick& entry) {
  entry.forEach<StartRepeat>([](StartRepeat& start) { start.pass = 1; });
  entry.forEach<EndAlternative>([](EndAlternative& end) { end.visited = false; });
}

/// Every bar line counts the visit; of several jumps the last wins.
std::optional<uint32_t> jumpFrom(const ByTick& entry) {
  std::optional<uint32_t> target;
  if (!entry.holds(LilyPlace::ClosingBar)) return target;
  for (Drawable* element : entry.getDrawables()) {
    Bar* bar = element->as<Bar>();
    if (!bar) break;  // Bar lines come first.
    bool noJump = true;
    const uint32_t tick = bar->getNextTick(noJump);
    if (!noJump) target = tick;
  }
  return target;
}

// Relies on the visits being sorted by expand tick. The first test lets a timeline that grows at
// its end skip the search.
std::vector<TickVisit>::const_iterator firstVisitFrom(const std::vector<TickVisit>& visits,
                                                      uint32_t expandTick) {
  if (visits.empty() || visits.back().expandTick < expandTick) return visits.end();
  return std::partition_point(visits.begin(), visits.end(),
                              [&](const TickVisit& visit) { return visit.expandTick < expandTick; });
}

}  // namespace

// With ticks 0, 4, 8 and 12 and a repeat from 8 back to 0, the first pass visits 0 and 4. The jump
// at 8 sets the offset to 8, so 0, 4, 8 and 12 follow at expand ticks 8, 12, 16 and 20.
void Staff::setExpandTicks() {
  if (!visits_.empty()) {
    for (const auto& [tick, entry] : byTicks_) forgetPasses(entry);
  }
  visits_.clear();
  visitsByTick_.clear();
  visits_.reserve(byTicks_.size());

  int64_t offset = 0;  // Expand tick minus written tick; only a jump changes it.
  for (auto entry = byTicks_.begin(); entry != byTicks_.end(); ++entry) {
    if (const auto target = jumpFrom(entry->second)) {
      offset += int64_t{entry->first} - *target;
      // The target is added below without being asked for a jump of its own. A target that is no
      // tick of this staff ends the timeline there.
      entry = byTicks_.find(*target);
      if (entry == byTicks_.end()) return;
    }
    addTick(entry->first, checkedTick(entry->first + offset));
  }
}

// Keeps the visits sorted. The first visit on an expand tick stays, and a later one for it is
// dropped.
void Staff::addTick(uint32_t tick, uint32_t expandTick) {
  const auto next = firstVisitFrom(visits_, expandTick);
  if (next != visits_.end() && next->expandTick == expandTick) return;
  visits_.insert(next, {expandTick, tick});
  checkTimelineSize(timelineSize());
}

// Appends to both lists without clearing them.
void Staff::setTicks(std::vector<uint32_t>& ticks, std::vector<uint32_t>& expandTicks) {
  if (visits_.empty()) setExpandTicks();
  for (const auto& [tick, entry] : byTicks_) ticks.push_back(tick);
  for (const TickVisit& visit : visits_) expandTicks.push_back(visit.expandTick);
}

// Matches exact expand ticks only. The pointer leads into visits_, so it is good only until the
// next visit is added.
const TickVisit* Staff::findVisit(uint32_t expandTick) const {
  const auto found = firstVisitFrom(visits_, expandTick);
  return found != visits_.end() && found->expandTick == expandTick ? &*found : nullptr;
}

// Gives the latest visit first: in a repeat played twice, tick 0 may give 8, then 0. The reversed
// copy and the stable sort produce that order.
std::vector<uint32_t> Staff::getExpandTicksForTick(uint32_t tick) const {
  const auto byTick = [](const TickVisit& a, const TickVisit& b) { return a.tick < b.tick; };
  // addTick only ever adds visits, so a difference in size shows that the index is out of date.
  if (visitsByTick_.size() != visits_.size()) {
    visitsByTick_.assign(visits_.rbegin(), visits_.rend());
    std::stable_sort(visitsByTick_.begin(), visitsByTick_.end(), byTick);
  }
  std::vector<uint32_t> expandTicks;
  auto [visit, end] =
      std::equal_range(visitsByTick_.begin(), visitsByTick_.end(), TickVisit{0, tick}, byTick);
  for (; visit != end; ++visit) expandTicks.push_back(visit->expandTick);
  return expandTicks;
}

// An unknown expand tick gives 0, just as the first tick does; findVisit tells the two apart.
uint32_t Staff::getTickForExpandTick(uint32_t expandTick) const {
  const TickVisit* visit = findVisit(expandTick);
  return visit ? visit->tick : 0;
}

// Adds to the list it is given, and leaves it alone when nothing is visited at that expand tick.
void Staff::getChordsForExpandTick(uint32_t expandTick, std::vector<Chord*>& chords) const {
  const TickVisit* visit = findVisit(expandTick);
  const ByTick* entry = visit ? getByTick(visit->tick) : nullptr;
  if (entry) entry->collectChords(chords);
}

void Staff::verifyExpandTicks() const {
  for (const auto& [tick, entry] : byTicks_) getExpandTicksForTick(tick);
  for (const TickVisit& visit : visits_) getTickForExpandTick(visit.expandTick);
}

std::string Staff::toTickString() const {
  std::string text = "******** " + std::string(1, static_cast<char>(id_)) + "\n";
  for (const auto& [tick, entry] : byTicks_) {
    text += "(" + std::to_string(tick) + " => <";
    for (const uint32_t expandTick : getExpandTicksForTick(tick)) text += std::to_string(expandTick) + ",";
    text.pop_back();
    text += ">), ";
  }
  text += "\n****\n";
  // The same visits the other way round, in playing order, such as (8 => 0).
  for (const TickVisit& visit : visits_) {
    text += "(" + std::to_string(visit.expandTick) + " => " + std::to_string(visit.tick) + "), ";
  }
  return text;
}

}  // namespace marlo
