#pragma once

#include <cstdint>
#include <string>

namespace marlo {

class Note;

/// Chord previews belong to no part: they have a track of their own, played on a nylon guitar.
inline constexpr int kPreviewTrack = -1;
inline constexpr int kPreviewProgram = 24;

/// Who plays a note. Parts are told apart by their place in the song, since names may be equal or empty.
struct SynthVoice {
  /// Identifies the sounding note.
  uintptr_t id = 0;
  int track = 0;
  unsigned channel = 0;
  int program = 0;
};

/// What the player sounds its notes through.
class AbstractMidiSynth {
 public:
  virtual ~AbstractMidiSynth() = default;

  virtual void ms_until_next_call(float /*ms*/) {}
  virtual void init(int /*track*/, const std::string& /*name*/) {}
  virtual void process_audio(float /*ms*/) {}

  /// The player sends pitch bends only where this is true.
  virtual bool has_pitch_bend() const { return false; }
  virtual void pitchBend(const SynthVoice& /*voice*/, Note* /*note*/, int /*value*/) {}

  virtual void noteOn(const SynthVoice& voice, int pitch, unsigned velocity) = 0;
  virtual void noteOff(const SynthVoice& voice, int pitch, float release) = 0;

  /// Gets ready to sound the current song.
  virtual void initMidiSynth() {}
  virtual void stopMidiSynth() {}
};

}  // namespace marlo
