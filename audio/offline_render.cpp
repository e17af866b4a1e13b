/*
 * Renders a song to memory by running the player and a synthesizer in lockstep on one thread.
 * renderSong loads the synthesizer, has Takeover swap it into the player, then alternates between
 * rendering 64 frames and stepping the player by the same span of time, so no clock or device sets
 * the pace. Takeover gives the player its own synth and frame time back at the end.
 */
#include "audio/offline_render.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "audio/synthesizer.h"
#include "core/base/error.h"
#include "core/player/midi_synth.h"
#include "core/player/score_player.h"

namespace marlo {
namespace {

/// FluidSynth's own period: it starts notes no more finely than this.
constexpr size_t kStepFrames = 64;
constexpr double kStepSeconds = static_cast<double>(kStepFrames) / kSynthSampleRate;
constexpr double kTailSeconds = 1;

/// Sends notes straight to a synthesizer, on the caller's thread.
class DirectSynth final : public AbstractMidiSynth {
 public:
  explicit DirectSynth(Synthesizer& synthesizer) : synthesizer_(synthesizer) {}

  void noteOn(const SynthVoice& voice, int pitch, unsigned velocity) override {
    synthesizer_.noteOn(voice.track, driverChannelOf(voice), pitch, static_cast<int>(velocity));
  }

  void noteOff(const SynthVoice& voice, int pitch, float /*release*/) override {
    synthesizer_.noteOff(voice.track, driverChannelOf(voice), pitch);
  }

 private:
  Synthesizer& synthesizer_;
};

/// Has a player sound through a synthesizer, in small steps, for as long as it lives.
class Takeover {
 public:
  Takeover(ScorePlayer& player, Synthesizer& synthesizer) : player_(player) {
    player_.stop();
    ownSynth_ = std::exchange(player_.synth, std::make_unique<DirectSynth>(synthesizer));
    ownFrameTimeMs_ = std::exchange(player_.frameTimeMs, kStepSeconds * 1000);
  }

  ~Takeover() {
    player_.stop();
    player_.synth = std::move(ownSynth_);
    player_.frameTimeMs = ownFrameTimeMs_;
  }

 private:
  ScorePlayer& player_;
  std::unique_ptr<AbstractMidiSynth> ownSynth_;
  double ownFrameTimeMs_ = 0;
};

}  // namespace

std::vector<float> renderSong(ScorePlayer& player, const std::string& soundFontPath, double maxSeconds) {
  const std::vector<int> programs = programsOf(player.host());
  const auto synthesizer =
      Synthesizer::create(kSynthSampleRate, static_cast<int>(programs.size()), kSynthGain);
  // Checked before the takeover, so that a failed load leaves the player's synth and frame time
  // untouched.
  if (!synthesizer || !synthesizer->loadSoundFont(soundFontPath)) {
    raise_exception("Failed to load the SoundFont " + soundFontPath);
  }
  synthesizer->setPrograms(programs);

  // Declared after the synthesizer so that it ends first: DirectSynth only holds a reference to
  // it.
  const Takeover takeover(player, *synthesizer);
  constexpr size_t kStepSamples = kStepFrames * Synthesizer::kOutputChannels;
  std::vector<float> samples;
  double endSeconds = maxSeconds;
  player.play(true);
  for (double seconds = 0; seconds < endSeconds; seconds += kStepSeconds) {
    // Growing may move the samples, so the span over the last 128 (64 frames of 2 channels) is
    // taken anew each time.
    samples.resize(samples.size() + kStepSamples);
    synthesizer->render(std::span(samples).last(kStepSamples));
    player.frameStep();
    // The minimum keeps the first end found: a song that stops at 10 s sets 11 s, and later steps,
    // which would give more, change nothing. Nor can the tail go past maxSeconds.
    if (!player.playing()) endSeconds = std::min(endSeconds, seconds + kTailSeconds);
  }
  return samples;
}

}  // namespace marlo
