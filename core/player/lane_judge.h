#pragma once

#include <bitset>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/player/instrument/note_window.h"

namespace marlo {

inline constexpr int kLaneCount = 4;
/// The time that a note takes to fall down its lane.
inline constexpr double kFallMs = 1000;

using LaneSet = std::bitset<kLaneCount>;

int laneOf(const PlayerNoteOn& note);

/// A note on its way down a lane.
struct FallingNote {
  double timeMs;
  int lane;
};

/// Decides which chord may be hit now, and what a press on a lane means. A chord is known by its expand
/// tick and is judged once: hit or missed, it never becomes a candidate again.
class LaneJudge {
 public:
  enum class Press { Nothing, Wrong, Hit };

  /// Chooses the candidates for the window's time. True when a chord has just passed unhit.
  bool chooseCandidates(const NoteWindow& window);
  /// Holds a lane down. A hit settles the candidates; choose the next ones before another press.
  Press press(int lane);
  /// Drops the candidates without calling them missed.
  void forgetCandidates();
  /// After a seek every chord may be hit again.
  void forgetAll();

  /// How far the clock was from the candidates when they were chosen.
  double timeErrorMs() const { return timeErrorMs_; }
  const std::vector<FallingNote>& fallingNotes() const { return fallingNotes_; }

  LaneSet heldLanes;

 private:
  bool takesPart(const PlayerNoteOn& note, double timeMs);
  void addCandidate(const PlayerNoteOn& note, double errorMs);
  void scanPlayingNotes(const NoteWindow& window);
  void scanComingNotes(const NoteWindow& window);
  void validate_rhythm();

  LaneSet expectedLanes_;
  std::vector<unsigned> candidateChords_;
  double timeErrorMs_ = 0;
  std::unordered_set<unsigned> settledChords_;
  std::vector<FallingNote> fallingNotes_;
  /// The time at which the current pass first met each chord.
  std::unordered_map<unsigned, double> chordTimes_;
};

}  // namespace marlo
