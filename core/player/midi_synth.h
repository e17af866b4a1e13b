#pragma once

#include <thread>
#include <vector>

#include "core/player/abstract_midi_synth.h"
#include "core/player/synth_driver.h"

namespace marlo {

class PlayerHost;

/// The program of each part of the host's song, in part order.
std::vector<int> programsOf(const PlayerHost& host);

/// The channel that a driver is given for a voice.
int driverChannelOf(const SynthVoice& voice);

/// Sounds notes through a SynthDriver, which it runs on a thread of its own. Game thread only.
class MidiSynth : public AbstractMidiSynth {
 public:
  MidiSynth(const PlayerHost& host, SoundOutput output);
  /// Ends the thread. It does not wait for a block to play, at worst for the SoundFont to finish loading.
  ~MidiSynth() override;

  /// Starts the synthesizer thread for the host's song, in place of the one before.
  void initMidiSynth() override;
  void noteOn(const SynthVoice& voice, int pitch, unsigned velocity) override;
  void noteOff(const SynthVoice& voice, int pitch, float release) override;

  /// The driver's track for a track of the song. Previews come after the last part.
  int getSynth(int track) const { return track == kPreviewTrack ? partCount_ : track; }

 private:
  const PlayerHost& host_;
  const SoundOutput output_;
  int partCount_ = 0;
  std::jthread thread_;
};

}  // namespace marlo
