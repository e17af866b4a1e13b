/*
 * Runs the modes in which the user plays the shown part on the piano view or into a microphone.
 * During dispatch leaveToUser withholds those notes from the synthesizer and gathers them;
 * practiceStep then makes them the expected chord and, when learning, stops the clock.
 * recordResult stores the outcome and lets a learning run go on. The video calls instead place the
 * playhead from a table that pairs video seconds with score times.
 */
#include <algorithm>
#include <utility>

#include "core/analysis/signal.h"
#include "core/player/instrument/instrument.h"
#include "core/player/playhead.h"
#include "core/player/practice/practice.h"
#include "core/player/score_player.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

/// What a run counts for in the final score.
double worthOf(const Practice& practice) { return practice.practiceMode ? 1 : 0.1; }

}  // namespace

bool ScorePlayer::heroMode() const { return practice_->pianoMode || practice_->microphone; }

// Learning is the form in which the clock waits for each answer; with practiceMode set it runs on,
// and an unanswered chord becomes a miss.
bool ScorePlayer::isLearning() const { return heroMode() && !practice_->practiceMode; }

void ScorePlayer::reset_mode(bool keepMode) {
  practice_->gathered = {};
  practice_->expected.reset();
  if (practice_->microphone) practice_->microphone->forgetChords();
  // No answer can come any more to set the clock going.
  if (std::exchange(practice_->waiting, false)) advancing_ = true;
  instrument_->noteColor = BLUE;
  // Everything above is state of the pending chord and is dropped in either case; what follows
  // ends the mode itself.
  if (keepMode) return;
  practice_->pianoMode = false;
  practice_->microphone.reset();
}

void ScorePlayer::enterPracticeMode(bool practice) {
  reset_mode(false);
  signal::constructor();
  practice_->practiceMode = practice;
}

void ScorePlayer::learning_mode(bool practice) {
  enterPracticeMode(practice);
  const auto record = [this](int tick, bool timeout, int elapsedMicroseconds, int mark) {
    recordResult(static_cast<unsigned>(tick), timeout, elapsedMicroseconds, mark);
  };
  practice_->microphone.emplace(record, practice);
}

void ScorePlayer::enterPianoMode(bool practice) {
  enterPracticeMode(practice);
  practice_->pianoMode = true;
}

void ScorePlayer::restartPractice() {
  reset_mode(true);
  practice_->results = {};
  if (heroMode()) host_.clearColors();
}

void ScorePlayer::processSignal(const float* samples, int count) {
  // Also keeps a negative count from turning into a huge size in the cast below.
  if (!samples || count <= 0) return;
  practice_->results.addSignal({samples, static_cast<size_t>(count)});
  signal::process_from_float(samples, count);
}

float ScorePlayer::getFinalScore() const { return practice_->results.finalScore(worthOf(*practice_)); }

std::string ScorePlayer::getJsonScore() const { return practice_->results.json(worthOf(*practice_)); }

// Returns true when the synthesizer must not play the note. For other parts that depends on the
// mode: they accompany the piano but are silent for the microphone. Only notes of the selected
// staffs are gathered.
bool ScorePlayer::leaveToUser(const PlayerNoteOn& event) {
  if (!heroMode()) return false;
  // The microphone must hear nothing but the user.
  if (!selectedStaffs_.contains(event.staff.get())) return !practice_->pianoMode;
  GatheredChord& chord = practice_->gathered;
  chord.pitches.push_back(static_cast<uint8_t>(pitchOf(event)));
  chord.expandTicks.insert(event.expandTick);
  // Slower playback lengthens the note: a duration of 600 at a ratio of 0.5 gives 1200 ms.
  chord.longestMs = std::max(chord.longestMs, event.duration / speedRatio_);
  return true;
}

// A hook that seeks back, or changes the mode or the song, empties the gathered chord.
void ScorePlayer::practiceStep(unsigned expandTick) {
  // The ticks are moved out before the loop, so a hook that empties the gathered chord cannot
  // disturb the iteration.
  for (const unsigned tick : std::exchange(practice_->gathered.expandTicks, {}))
    host_.markTick(tick, BLUE, 0);
  // Tested before the colour returns to BLUE below, as GREEN belongs to the chord that is still
  // held.
  if (practice_->pianoMode && instrument_->noteColor == GREEN)
    host_.gameNoteScore(scoreboard_.holdingBonus());
  // A step without notes for the user leaves the expected chord open to an answer.
  if (practice_->gathered.pitches.empty()) return;
  // Settles the previous chord before the new one replaces it in expected.
  if (practice_->practiceMode) missPianoChord();

  const GatheredChord chord = std::exchange(practice_->gathered, {});
  // The calls to the host above may have paused the song or emptied the chord, so both are tested
  // again.
  if (!playing_ || chord.pitches.empty()) return;
  practice_->expected = ExpectedChord{expandTick, chord.pitches, WallClock::now()};
  instrument_->noteColor = BLUE;
  if (practice_->microphone) practice_->microphone->listenFor(expandTick, chord.pitches, chord.longestMs);
  if (isLearning()) {
    // Tells reset_mode that the clock stands still for an answer, so that it can set it going if
    // none will come.
    practice_->waiting = true;
    pause(false);
  }
  refreshInstrument();
}

void ScorePlayer::finishPractice() {
  // No later chord, and no later window of sound, will settle the last chords.
  if (practice_->practiceMode) {
    missPianoChord();
    if (practice_->microphone) practice_->microphone->timeOutChords();
  }
  // The JSON is built last, so that a chord just recorded as missed is part of it.
  host_.heroCallback(getJsonScore());
}

void ScorePlayer::recordResult(unsigned expandTick, bool timeout, int elapsedMicroseconds, int mark) {
  // In practice mode the credit follows the tempo, so half speed passes 0.5; learning passes 1 at
  // any speed.
  const float credit = practice_->practiceMode ? static_cast<float>(speedRatio_) : 1;
  const ResultHero result = ResultHero::of(timeout, elapsedMicroseconds, credit);
  if (!timeout) instrument_->noteColor = result.color;
  practice_->results.record(expandTick, result);
  practice_->waiting = false;
  host_.markTick(expandTick, result.color, mark);
  // Only a learning run was stopped for the answer. A timeout sets it going too.
  if (isLearning()) play(true);
}

void ScorePlayer::video_mode(const std::map<unsigned, float>& tickToSeconds, unsigned /*track*/) {
  reset();
  reset_mode(false);
  videoTable_ = {};
  if (!hasSong()) return;
  for (const auto& [tick, seconds] : tickToSeconds) {
    // Ticks for which the score gives no time are skipped. The map is ordered, so points are added
    // by rising tick.
    if (const auto timeMs = host_.scores->getEvents().expandToTime(tick))
      videoTable_.addPoint(seconds, *timeMs);
  }
}

void ScorePlayer::syncVideoToScore(float seconds) {
  const auto timeMs = videoTable_.scoreMsAt(seconds);
  // Without a matching score time the playhead stays where it is.
  if (!timeMs) return;
  playhead_->setTime(*timeMs);
  internal_delta_process();
}

}  // namespace marlo
