/*
 * Decides, frame by frame, which notes of the rhythm game may be hit and whether the held lanes
 * match them. chooseCandidates rebuilds the expected lanes and falling notes from the window, and
 * press then compares the held lanes with them. Chords that were hit or missed are kept as
 * settled, by their tick, so that they are neither offered nor reported twice.
 */
#include "core/player/lane_judge.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/base/numbers.h"

namespace marlo {
namespace {

constexpr double kEarliestHitMs = 250;
constexpr double kLatestHitMs = 100;

/// Of the notes that lie this close together, two thumbs are asked for two.
constexpr double kGroupMs = 10;
constexpr int kNotesPerGroup = 2;

}  // namespace

int laneOf(const PlayerNoteOn& note) { return mod(pitchOf(note), kLaneCount); }

bool LaneJudge::chooseCandidates(const NoteWindow& window) {
  // The copy is needed because the candidates are cleared next. A former candidate that is no
  // longer one has been missed, unless press had already settled it.
  const std::vector<unsigned> previous = candidateChords_;
  forgetCandidates();
  scanPlayingNotes(window);
  scanComingNotes(window);

  bool missed = false;
  for (unsigned chord : previous) {
    if (std::find(candidateChords_.begin(), candidateChords_.end(), chord) != candidateChords_.end())
      continue;
    missed |= settledChords_.insert(chord).second;
  }
  return missed;
}

// A trill, an arpeggio or a chord with graces has notes at several times; only the first of them counts.
bool LaneJudge::takesPart(const PlayerNoteOn& note, double timeMs) {
  // The first time seen for a tick is kept, and only notes at exactly that time pass. With notes
  // of one tick at 1000, 1100 and 1200, only the first counts.
  return chordTimes_.try_emplace(note.expandTick, timeMs).first->second == timeMs;
}

void LaneJudge::addCandidate(const PlayerNoteOn& note, double errorMs) {
  expectedLanes_.set(static_cast<size_t>(laneOf(note)));
  candidateChords_.push_back(note.expandTick);
  timeErrorMs_ = errorMs;
}

void LaneJudge::scanPlayingNotes(const NoteWindow& window) {
  for (const auto& [startMs, note] : window.playing) {
    // takesPart runs before the check for lateness, so a first note that is too late still keeps
    // the later notes of its chord out.
    if (!window.shows(*note) || !takesPart(*note, startMs)) continue;
    const double lateMs = window.now - startMs;
    const bool open = lateMs < kLatestHitMs && !settledChords_.contains(note->expandTick);
    if (open && std::cmp_less(candidateChords_.size(), kNotesPerGroup)) addCandidate(*note, lateMs);
  }
}

void LaneJudge::scanComingNotes(const NoteWindow& window) {
  const double endMs = std::min(window.now + kFallMs, window.timeLimitMs);
  double candidateMs = -std::numeric_limits<double>::infinity();
  // Minus infinity makes the first note open a group, and lets no note match candidateMs until one
  // is chosen.
  double groupMs = candidateMs;
  int groupSize = 0;
  for (const TimedEvent& timed : window.coming) {
    if (timed.time >= endMs) break;
    const PlayerNoteOn* note = window.shownNote(timed);
    if (!note || !takesPart(*note, timed.time)) continue;
    // The distance is measured from the group's first note, not the previous one: notes at 0, 8
    // and 16 ms form two groups.
    if (timed.time - groupMs > kGroupMs) {
      groupMs = timed.time;
      groupSize = 0;
    }
    if (++groupSize > kNotesPerGroup || settledChords_.contains(note->expandTick)) continue;

    fallingNotes_.push_back({timed.time, laneOf(*note)});
    const double earlyMs = timed.time - window.now;
    // A coming note is chosen only when no playing note is still open. Others join it only at
    // exactly the same time, even though a group may spread over 10 ms.
    if (candidateChords_.empty() && earlyMs < kEarliestHitMs) candidateMs = timed.time;
    if (timed.time == candidateMs) addCandidate(*note, std::abs(earlyMs));
  }
}

LaneJudge::Press LaneJudge::press(int lane) {
  const auto index = static_cast<size_t>(lane);
  if (heldLanes.test(index)) return Press::Nothing;
  heldLanes.set(index);
  // With lanes 1 and 3 expected, pressing 1 gives Nothing and then 3 gives Hit, while any other
  // held lane gives Wrong. When nothing is expected, every new press is wrong.
  if ((heldLanes & ~expectedLanes_).any()) return Press::Wrong;
  if (heldLanes != expectedLanes_) return Press::Nothing;
  validate_rhythm();
  return Press::Hit;
}

void LaneJudge::validate_rhythm() { settledChords_.insert(candidateChords_.begin(), candidateChords_.end()); }

void LaneJudge::forgetCandidates() {
  expectedLanes_.reset();
  candidateChords_.clear();
  fallingNotes_.clear();
  chordTimes_.clear();
}

// Dropping the settled chords lets the same passage be played again, and with no former candidates
// the next frame reports no miss. The held lanes are left alone.
void LaneJudge::forgetAll() {
  forgetCandidates();
  settledChords_.clear();
}

}  // namespace marlo
