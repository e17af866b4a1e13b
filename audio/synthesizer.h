#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace marlo {

/// One FluidSynth synthesizer, addressed by track: every melodic track keeps its own program, and the
/// percussion tracks share the drum channel. One thread at a time.
class Synthesizer {
 public:
  static constexpr int kOutputChannels = 2;

  /// Null when FluidSynth makes none.
  static std::unique_ptr<Synthesizer> create(int sampleRate, int trackCount, double gain);
  ~Synthesizer();

  bool loadSoundFont(const std::string& path);
  /// One program for each track.
  void setPrograms(const std::vector<int>& programs);
  /// `channel` is FluidSynth's own. Returns 0, or -1 on failure.
  int changeProgram(int channel, int program);
  void setGain(double gain);

  // `channel` only tells percussion (kPercussionChannel) from the rest.
  void noteOn(int track, int channel, int key, int velocity);
  void noteOff(int track, int channel, int key);
  void pitchBend(int track, int channel, int value);

  /// Fills the samples with the next interleaved stereo frames.
  void render(std::span<float> samples);

 private:
  struct Library;

  explicit Synthesizer(std::unique_ptr<Library> library);
  int channelOf(int track, int channel) const;

  std::unique_ptr<Library> library_;
  std::vector<int> programs_;
};

}  // namespace marlo
