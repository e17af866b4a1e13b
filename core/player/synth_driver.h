#pragma once

#include <stop_token>
#include <string>
#include <vector>

namespace marlo {

inline constexpr int kSynthSampleRate = 22050;
inline constexpr double kSynthGain = 0.1;
inline constexpr int kPercussionChannel = 9;

/// The General MIDI SoundFont, in the asset folder "common/" and in the folder that a SoundOutput names.
inline constexpr char kSoundFontFileName[] = "general-midi.sf2";

/// The engine's door to a sound card.
class SynthDriver {
 public:
  virtual ~SynthDriver() = default;

  /// Sounds one track for each program until `stop` is requested, which may have happened already.
  /// Runs on the synthesizer thread.
  virtual void run(const std::string& soundFontPath, const std::vector<int>& programs,
                   std::stop_token stop) = 0;

  /// Called on the game thread, before, during or after `run`. `channel` is kPercussionChannel for drums.
  virtual void noteon(int track, int channel, int key, int velocity) = 0;
  virtual void noteoff(int track, int channel, int key) = 0;
};

/// Where a song sounds. Without a driver it plays silently.
struct SoundOutput {
  SynthDriver* driver = nullptr;
  std::string soundFontFolder;
};

}  // namespace marlo
