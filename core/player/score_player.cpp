#include "core/player/score_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/base/numbers.h"
#include "core/elements/time_change.h"
#include "core/player/instrument/instrument.h"
#include "core/player/lane_judge.h"
#include "core/player/midi_synth.h"
#include "core/player/playhead.h"
#include "core/player/practice/practice.h"
#include "core/player/sounding_notes.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

/// A longer step is a stall, or a return from the background: playback does not jump over it.
constexpr double kLongestStepMs = 1000;
/// Learning stands still at every chord, and makes up for it in between.
constexpr double kLearningSpeed = 2;
/// Keeps the progress of an empty song finite.
constexpr double kShortestSongMs = 0.1;

/// Shared by all players, so that a beat never clicks twice.
int lastMetronomeBeat = -1;

}  // namespace

ScorePlayer::SongChange::SongChange(ScorePlayer& player) : player_(player) {
  if (player_.songChanges_++ == 0) player_.releaseSong();
}

ScorePlayer::SongChange::~SongChange() {
  if (--player_.songChanges_ == 0) player_.followSong();
}

ScorePlayer::ScorePlayer(PlayerHost& host, bool smoothHighlight, SoundOutput output)
    : synth(std::make_unique<MidiSynth>(host, std::move(output))),
      host_(host),
      smoothHighlight_(smoothHighlight),
      timeLimitMs_(std::numeric_limits<double>::infinity()),
      playhead_(std::make_unique<Playhead>()),
      soundingNotes_(std::make_unique<SoundingNotes>()),
      instrument_(std::make_unique<Instrument>()),
      judge_(std::make_unique<LaneJudge>()),
      practice_(std::make_unique<Practice>()) {}

ScorePlayer::~ScorePlayer() = default;

bool ScorePlayer::hasSong() const { return playhead_->hasEvents() && host_.shownPart(); }

void ScorePlayer::releaseSong() {
  stop_sound();
  reset_mode(true);
  playhead_->release();
  judge_->forgetCandidates();
  selectedStaffs_.clear();
  instrument_->forgetStaffs();
}

void ScorePlayer::followSong() {
  if (host_.scores) playhead_->follow(host_.scores->getEvents());
  followShownPart();
}

double ScorePlayer::scoreTimeMs() const { return playhead_->timeMs(); }

float ScorePlayer::getPercProgress() const {
  double lengthMs = timeLimitMs_;
  if (std::isinf(lengthMs)) {
    const bool hasEvents = hasSong() && !host_.scores->getEvents().empty();
    lengthMs = std::max(kShortestSongMs, hasEvents ? host_.scores->getEvents().back().time : 0);
  }
  return static_cast<float>(scoreTimeMs() / lengthMs);
}

double ScorePlayer::changeTempo(unsigned bpm) {
  if (bpm > 0) speedRatio_ = static_cast<double>(bpm) / host_.getInitialTempo();
  return speedRatio_;
}

void ScorePlayer::play(bool skipCountIn) {
  advancing_ = true;
  if (playing_ || !hasSong()) return;
  playing_ = true;
  lastStep_ = WallClock::now();
  if (host_.countIn && !skipCountIn) {
    countInStep();
  } else {
    frameStep();
  }
}

// Only the first beat is announced: the song's own lead-in gives the user time to get ready.
void ScorePlayer::countInStep() {
  metronome(0);
  const Score& part = *host_.shownPart();
  const unsigned expandTick = playhead_->positionAmong(part.getExpandTicks()).tick;
  const unsigned tick = host_.scores->getEvents().expandToTick(expandTick).value_or(0);
  host_.displayCountdown(1, part.getLastTimeChange(tick)->getNumBeats());
}

void ScorePlayer::pause(bool full) {
  stop_sound();
  if (full) {
    playing_ = false;
    timer_.emptyQueue();
  } else {
    advancing_ = false;
  }
}

void ScorePlayer::stop() {
  back(false);
  pause(true);
}

void ScorePlayer::back(bool report) {
  scoreboard_.restart();
  instrument_->judgementText.clear();
  restartPractice();
  goToTick(host_.selection.active ? host_.selection.startTick : 0);
  if (report && showsLanes()) host_.gameNoteScore(scoreboard_.report("restart"));
}

void ScorePlayer::reset() {
  stop_sound();
  playhead_->playingNotes.clear();
  playhead_->rewind();
  judge_->forgetAll();
}

void ScorePlayer::goToTick(unsigned expandTick) {
  judge_->forgetAll();
  if (!hasSong()) return;
  stop_sound();
  playhead_->playingNotes.clear();
  const auto timeMs = host_.scores->getEvents().expandToTime(expandTick);
  if (expandTick == 0) {
    playhead_->rewind();
  } else if (timeMs && host_.shownPart()->hasExpandTickOn(expandTick)) {
    playhead_->seek(*timeMs);
  }
  refreshInstrument();
  if (!playing_) internal_delta_process();
}

void ScorePlayer::frameStep() {
  if (!playing_) return;
  const auto now = WallClock::now();
  const std::chrono::duration<double, std::milli> elapsed = now - std::exchange(lastStep_, now);
  const double speed = speedRatio_ * (isLearning() ? kLearningSpeed : 1);
  const double stepMs = speed * (frameTimeMs > 0 ? frameTimeMs : elapsed.count());
  if (stepMs > kLongestStepMs || holdClock || !advancing_ || !hasSong()) return;
  playhead_->advance(stepMs);
  internal_delta_process();
}

void ScorePlayer::internal_delta_process() {
  metronome(scoreTimeMs());
  if (!hasSong()) return;
  const TickPosition position = playhead_->positionAmong(host_.shownPart()->getExpandTicks());
  // The chord just after a selection must not sound, so the selection ends as soon as its tick is reached.
  // The shown part may lack the very tick after the selection: its own next one counts then.
  const bool selectionEnded = isBeyondSelection(position.tick) && position.fraction >= 0;
  if (!selectionEnded) {
    dispatchAndShow(position);
    practiceStep(position.tick);
    // The song does not end while its last chord is waited for.
    if (practice_->waiting && !advancing_) return;
  }
  if (playing_ && hasSong() && (selectionEnded || playhead_->coming().empty())) finish();
}

bool ScorePlayer::isBeyondSelection(unsigned expandTick) const {
  const ScoreSelection& selection = host_.selection;
  // A selection that runs to the end of the song has no tick after it, and carries 0.
  return selection.active && selection.tickAfterEnd > selection.startTick &&
         expandTick >= selection.tickAfterEnd;
}

// Any hook may seek, stop or replace the song, so nothing of the song is kept across one.
void ScorePlayer::dispatchAndShow(const TickPosition& position) {
  if (smoothHighlight_) host_.highlightTickSmooth(position.tick, position.nextTick, position.fraction);
  if (!hasSong()) return;

  const bool onlyShowing = !playing_;
  size_t dispatched = 0;
  for (; const TimedEvent* due = playhead_->takeDue(); ++dispatched) process_event(*due);
  // A stopped player shows the notes at its position; they sound when it plays on.
  if (onlyShowing) playhead_->putBack(dispatched);

  host_.updateProgressView();
  refreshInstrument();
  if (onlyShowing) playhead_->playingNotes.clear();
}

void ScorePlayer::finish() {
  if (heroMode()) finishPractice();
  if (host_.loop) {
    back(false);
  } else {
    stop();
    host_.playerStopCallback();
  }
}

void ScorePlayer::metronome(double ms) {
  if (!host_.metronome || !playing_) return;
  const int periodMs = std::max(1, truncated(60.0 / host_.getInitialTempo() * 1000));
  const int beat = truncated(ms) / periodMs;
  if (std::exchange(lastMetronomeBeat, beat) != beat) host_.tickSound();
}

}  // namespace marlo
