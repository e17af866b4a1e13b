/*
 * Turns timed score events into synthesizer calls while keeping the playhead's record of playing
 * notes in step. process_event sorts events by kind; a note-on then passes through noteOn, which
 * decides whether it is heard, and velocityOf, which decides how loudly. Notes of the score go
 * through soundingNotes_ so that they can be released later, while previews reach the synthesizer
 * directly under a voice of their own.
 */
#include <algorithm>

#include "core/elements/note.h"
#include "core/player/playhead.h"
#include "core/player/score_player.h"
#include "core/player/sounding_notes.h"
#include "core/score/score.h"

namespace marlo {
namespace {

constexpr SynthVoice kPreviewVoice{
    .id = 42, .track = kPreviewTrack, .channel = 0, .program = kPreviewProgram};

}  // namespace

void ScorePlayer::process_event(const TimedEvent& timed) {
  const PlayerEvent& event = *timed.event;
  if (const auto* on = event.as<PlayerNoteOn>()) {
    // The limit itself is excluded, as in compute_perfect_score_limit. Note-offs are not tested
    // against it, so notes begun before the limit still end.
    if (timed.time < timeLimitMs_) noteOn(*on);
  } else if (const auto* off = event.as<PlayerNoteOff>()) {
    playhead_->playingNotes.finish(off->note);
    soundingNotes_->noteOff(*synth, *off);
  } else if (const auto* bend = event.as<PlayerPitchBend>()) {
    if (playing_) soundingNotes_->pitchBend(*synth, *bend);
  } else if (event.as<PlayerStopPedal>()) {
    soundingNotes_->stop_pedal(*synth);
  }
}

void ScorePlayer::noteOn(const PlayerNoteOn& event) {
  // Recorded ahead of the early return, so that muted notes and those left to the user still reach
  // noteWindow.
  playhead_->playingNotes.start(scoreTimeMs(), event);
  // leaveToUser also gathers the note for practice, so the order of this test matters: nothing is
  // gathered unless the song is playing.
  if (!playing_ || leaveToUser(event)) return;
  // Mute wins over solo.
  const bool audible = !event.part->mute && (!soloActive || event.part->solo);
  if (audible) soundingNotes_->noteOn(*synth, event, velocityOf(event));
}

unsigned ScorePlayer::velocityOf(const PlayerNoteOn& event) const {
  // In the lanes the user plays the shown part: it is silent from a mistake until the next hit.
  if (showsLanes() && selectedStaffs_.contains(event.staff.get())) {
    return scoreboard_.streak() > 0 ? Note::kFullVelocity : 0;
  }
  // The cap means that a volume can soften a note but not raise it: velocity 80 at half of
  // kFullVolume gives 40.
  return event.velocity * std::min<unsigned>(event.part->volume, Score::kFullVolume) / Score::kFullVolume;
}

void ScorePlayer::stop_sound() { soundingNotes_->silence(*synth); }

void ScorePlayer::stop_sound_track() {
  soundingNotes_->releaseIf(
      *synth, [this](const PlayerNoteOn& note) { return selectedStaffs_.contains(note.staff.get()); });
}

void ScorePlayer::play_notes(const std::vector<uint8_t>& pitches, double holdMs) {
  for (uint8_t pitch : pitches) synth->noteOn(kPreviewVoice, pitch, Note::kFullVelocity);
  // The pitches are captured by copy because the task runs after this call has returned.
  const auto release = [this, pitches] {
    for (uint8_t pitch : pitches)
      synth->noteOff(kPreviewVoice, pitch, static_cast<float>(PlayerNoteOff::release));
  };
  // A timer of its own, since a timer runs only so many tasks.
  EventTimer().setTimeout(release, static_cast<float>(holdMs));
}

}  // namespace marlo
