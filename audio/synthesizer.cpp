#include "audio/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <utility>

#include "core/player/synth_driver.h"
#include "core/score/score.h"

namespace marlo {
namespace {

/// FluidSynth has up to 256 channels. The first 128, less the drum channel, belong to one track each; later
/// tracks share the other 128, one for each program.
constexpr int kOwnChannels = 128;
constexpr int kMostChannels = 256;
constexpr int kChannelsPerPort = 16;

int channelsFor(int trackCount) {
  if (trackCount >= kOwnChannels) return kMostChannels;
  return (std::max(trackCount, 0) / kChannelsPerPort + 1) * kChannelsPerPort;
}

bool isMelodic(int program) { return program >= 0 && program < kPercussionProgram; }

}  // namespace

struct Synthesizer::Library {
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                          delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

std::unique_ptr<Synthesizer> Synthesizer::create(int sampleRate, int trackCount, double gain) {
  auto library = std::make_unique<Library>();
  fluid_settings_t* settings = library->settings.get();
  if (!settings) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  fluid_settings_setint(settings, "synth.midi-channels", channelsFor(trackCount));
  // Pinning the samples takes a privilege that a desktop user rarely has, and the refusal is noisy.
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // Only the samples of the programs in use are loaded. Loading them all would start a team of busy-waiting
  // threads, which inherit the synthesizer thread's real-time priority.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  library->synth.reset(new_fluid_synth(settings));
  if (!library->synth) return nullptr;
  std::unique_ptr<Synthesizer> synthesizer(new Synthesizer(std::move(library)));
  synthesizer->setGain(gain);
  return synthesizer;
}

Synthesizer::Synthesizer(std::unique_ptr<Library> library) : library_(std::move(library)) {}
Synthesizer::~Synthesizer() = default;

bool Synthesizer::loadSoundFont(const std::string& path) {
  return fluid_synth_sfload(library_->synth.get(), path.c_str(), 1) != FLUID_FAILED;
}

void Synthesizer::setPrograms(const std::vector<int>& programs) {
  programs_ = programs;
  for (size_t track = 0; track < programs.size(); ++track) {
    if (isMelodic(programs[track])) changeProgram(channelOf(static_cast<int>(track), 0), programs[track]);
  }
}

int Synthesizer::channelOf(int track, int channel) const {
  if (channel == kPercussionChannel) return kPercussionChannel;
  if (track < kPercussionChannel) return track;
  if (track < kOwnChannels - 1) return track + 1;
  const int program = track < std::ssize(programs_) ? programs_[static_cast<size_t>(track)] : 0;
  return kOwnChannels + (isMelodic(program) ? program : 0);
}

int Synthesizer::changeProgram(int channel, int program) {
  return fluid_synth_program_change(library_->synth.get(), channel, program);
}

void Synthesizer::setGain(double gain) {
  fluid_synth_set_gain(library_->synth.get(), static_cast<float>(gain));
}

void Synthesizer::noteOn(int track, int channel, int key, int velocity) {
  fluid_synth_noteon(library_->synth.get(), channelOf(track, channel), key, velocity);
}

void Synthesizer::noteOff(int track, int channel, int key) {
  fluid_synth_noteoff(library_->synth.get(), channelOf(track, channel), key);
}

void Synthesizer::pitchBend(int track, int channel, int value) {
  fluid_synth_pitch_bend(library_->synth.get(), channelOf(track, channel), value);
}

void Synthesizer::render(std::span<float> samples) {
  const int frames = static_cast<int>(samples.size()) / kOutputChannels;
  fluid_synth_write_float(library_->synth.get(), frames, samples.data(), 0, kOutputChannels, samples.data(),
                          1, kOutputChannels);
}

}  // namespace marlo
