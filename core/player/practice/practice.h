#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/player/abstract_midi_synth.h"
#include "core/player/practice/microphone.h"
#include "core/player/practice/practice_results.h"

namespace marlo {

/// The notes of the shown part that began in one processing step.
struct GatheredChord {
  std::vector<uint8_t> pitches;
  std::set<unsigned> expandTicks;
  /// In real time.
  double longestMs = 0;
};

/// The chord that the user has to play now.
struct ExpectedChord {
  unsigned expandTick = 0;
  std::vector<uint8_t> pitches;
  std::chrono::steady_clock::time_point shownAt;
};

/// What a ScorePlayer keeps while the user plays the shown part, into the microphone or on the piano view.
struct Practice {
  /// The user plays on the piano view.
  bool pianoMode = false;
  /// Present while the user plays into it.
  std::optional<Microphone> microphone;
  /// Practising goes on whatever is played; learning waits at every chord.
  bool practiceMode = false;

  GatheredChord gathered;
  std::optional<ExpectedChord> expected;
  /// The clock is held for an answer.
  bool waiting = false;
  /// The piano keys that are down, each with the voice that sounds it.
  std::map<uint8_t, SynthVoice> pressedKeys;
  PracticeResults results;
};

}  // namespace marlo
