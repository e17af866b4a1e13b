/*
 * Forwards score events to the synthesizer and remembers which notes and bends are still to be
 * undone. Notes begun with the pedal are stored apart from the others, and lastStruck_ records who
 * last used a key, so that a late note-off can be told from a current one. The maps hold pointers
 * to events, which must therefore outlive their entries.
 */
#include "core/player/sounding_notes.h"

#include "core/player/playing_notes.h"
#include "core/score/score.h"

namespace marlo {
namespace {

constexpr auto kRelease = static_cast<float>(PlayerNoteOff::release);

SynthVoice voiceOf(const PlayerEvent& event) {
  // The note's address serves as the id, so its note-on and note-off name the same voice.
  return {reinterpret_cast<uintptr_t>(event.note), event.track, event.channel, event.part->getProgram()};
}

void release(AbstractMidiSynth& synth, const PlayerNoteOn& event) {
  synth.noteOff(voiceOf(event), pitchOf(event), kRelease);
}

}  // namespace

void SoundingNotes::noteOn(AbstractMidiSynth& synth, const PlayerNoteOn& event, unsigned velocity) {
  (event.pedal ? pedalled_ : fingered_).emplace(event.note, &event);
  lastStruck_[{event.track, pitchOf(event)}] = &event;
  synth.noteOn(voiceOf(event), pitchOf(event), velocity);
}

void SoundingNotes::noteOff(AbstractMidiSynth& synth, const PlayerNoteOff& event) {
  // The note stays in its map, to be released by the pedal or by silence.
  if (event.sustained) return;
  // Swing and ringing notes end after the next note has begun. A synthesizer knows a note only by its key,
  // so where that key has been struck again, this note-off would cut the new note short.
  const auto struck = lastStruck_.find({event.track, pitchOf(event)});
  const PlayerNoteOn* last = struck == lastStruck_.end() ? nullptr : struck->second;
  // The same note has been struck again at another expandTick, as in a repeat: with strikes at 0
  // and 480, the end of the first must leave the second both sounding and remembered.
  if (last && last->note == event.note && last->expandTick != event.expandTick) return;
  // If a different note has taken over the key, nothing is sent, but the ended note is still
  // forgotten below.
  if (!last || last->note == event.note) synth.noteOff(voiceOf(event), pitchOf(event), kRelease);
  fingered_.erase(event.note);
  pedalled_.erase(event.note);
}

void SoundingNotes::pitchBend(AbstractMidiSynth& synth, const PlayerPitchBend& event) {
  if (!synth.has_pitch_bend()) return;
  synth.pitchBend(voiceOf(event), event.note, event.value);
  // The first bend of a channel is kept and later ones are not stored, since one entry is enough
  // to centre it.
  bends_.try_emplace({event.track, event.channel}, &event);
}

void SoundingNotes::stop_pedal(AbstractMidiSynth& synth) {
  for (const auto& [note, event] : pedalled_) release(synth, *event);
  pedalled_.clear();
}

void SoundingNotes::releaseIf(AbstractMidiSynth& synth, const Filter& wanted) {
  for (Notes* notes : {&fingered_, &pedalled_}) {
    std::erase_if(*notes, [&](const auto& entry) {
      if (!wanted(*entry.second)) return false;
      release(synth, *entry.second);
      return true;
    });
  }
}

void SoundingNotes::silence(AbstractMidiSynth& synth) {
  releaseIf(synth, [](const PlayerNoteOn&) { return true; });
  for (const auto& [channel, bend] : bends_)
    synth.pitchBend(voiceOf(*bend), bend->note, PlayerPitchBend::kCentre);
  bends_.clear();
  // With no strike on record, a later note-off is sent on as it stands.
  lastStruck_.clear();
}

}  // namespace marlo
