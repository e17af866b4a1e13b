#pragma once

#include <functional>
#include <map>
#include <utility>

#include "core/player/abstract_midi_synth.h"
#include "core/score/player_event.h"

namespace marlo {

/// Sends events to a synthesizer, and remembers what would have to be undone for silence.
class SoundingNotes {
 public:
  using Filter = std::function<bool(const PlayerNoteOn&)>;

  void noteOn(AbstractMidiSynth& synth, const PlayerNoteOn& event, unsigned velocity);
  void noteOff(AbstractMidiSynth& synth, const PlayerNoteOff& event);
  void pitchBend(AbstractMidiSynth& synth, const PlayerPitchBend& event);

  /// Releases the notes that began with the sustain pedal down.
  void stop_pedal(AbstractMidiSynth& synth);
  void releaseIf(AbstractMidiSynth& synth, const Filter& wanted);
  /// Releases every note and centres every bent channel.
  void silence(AbstractMidiSynth& synth);

 private:
  using Notes = std::map<const Note*, const PlayerNoteOn*>;

  Notes fingered_;
  /// Kept apart so that a pedal release does not search the others.
  Notes pedalled_;
  /// The latest note-on of each track and pitch.
  std::map<std::pair<int, int>, const PlayerNoteOn*> lastStruck_;
  /// One bend for each track and channel.
  std::map<std::pair<int, int>, const PlayerPitchBend*> bends_;
};

}  // namespace marlo
