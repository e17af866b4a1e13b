#include <algorithm>
#include <utility>

#include "core/base/numbers.h"
#include "core/elements/note.h"
#include "core/player/instrument/instrument.h"
#include "core/player/practice/practice.h"
#include "core/player/score_player.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

/// Tells the host's markTick that a key gave the result.
constexpr int kKeyMark = 1;

/// A view of several tracks sounds like the first of them.
SynthVoice voiceOfKey(uint8_t key, const Scores& song, const Score& shown) {
  const Score* owner = shown.getStaffs().empty() ? &shown : shown.getStaffs().front()->getScore();
  SynthVoice voice{.id = key, .program = shown.getProgram()};
  for (size_t track = 0; track < song.parts.size(); ++track) {
    if (song.parts[track].get() == owner) voice.track = static_cast<int>(track);
  }
  return voice;
}

}  // namespace

void ScorePlayer::tapOnPiano(const std::vector<TouchPoint>& points) {
  auto& keys = practice_->pressedKeys;
  auto released = std::exchange(keys, {});
  bool pressed = false;
  for (const uint8_t key : instrument_->tapOn(points)) {
    if (released.contains(key)) {
      keys.insert(released.extract(key));
    } else if (hasSong()) {
      keys[key] = voiceOfKey(key, *host_.scores, *host_.shownPart());
      synth->noteOn(keys[key], key, Note::kFullVelocity);
      pressed = true;
    }
  }
  for (const auto& [key, voice] : released)
    synth->noteOff(voice, key, static_cast<float>(PlayerNoteOff::release));

  // A finger that slides from one key to the next is not judged; like a release, it ends the holding bonus.
  if (!released.empty()) {
    if (instrument_->noteColor == GREEN) instrument_->noteColor = BLUE;
  } else if (pressed && practice_->expected) {
    judgePianoKeys();
  }
}

void ScorePlayer::judgePianoKeys() {
  const ExpectedChord chord = *practice_->expected;
  const bool hit = std::all_of(chord.pitches.begin(), chord.pitches.end(),
                               [this](uint8_t pitch) { return practice_->pressedKeys.contains(pitch); });
  // A chord of several notes waits for its other keys.
  if (!hit && chord.pitches.size() > 1) return;

  practice_->expected.reset();
  if (hit) {
    const std::chrono::duration<double, std::micro> delay = WallClock::now() - chord.shownAt;
    host_.gameNoteScore(scoreboard_.award(truncated<unsigned>(delay.count())));
  } else {
    instrument_->noteColor = RED;
    breakStreak("wrong");
  }
  recordResult(chord.expandTick, !hit, 0, kKeyMark);
}

void ScorePlayer::missPianoChord() {
  if (!practice_->pianoMode || !practice_->expected) return;
  recordResult(std::exchange(practice_->expected, std::nullopt)->expandTick, true, 0, 0);
  breakStreak("miss");
}

}  // namespace marlo
