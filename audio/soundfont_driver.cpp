/*
 * Plays notes through one shared synthesizer, which a blocking loop renders to the audio device. A
 * start asks the one before it to stop, waits for its turn, and then renders block after block on
 * the calling thread until its own stop is requested. Notes, bends and gain changes take the same
 * mutex as a render, so they fall between blocks. Where both locks are held, turn is taken first
 * and mutex inside it.
 */
#include "audio/soundfont_driver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_device.h"
#include "audio/synthesizer.h"
#include "core/player/synth_driver.h"
#include "core/score/score.h"
#include "platform/log/log.h"

int trackPercu = 16;

namespace {

using marlo::Synthesizer;

// Also the device's buffer size, so a block of 1024 * 2 = 2048 samples fills one buffer exactly
// and android_AudioOut waits at most once for each.
constexpr int kBlockFrames = 1024;

struct DriverState {
  std::atomic<int> sampleRate = marlo::kSynthSampleRate;
  /// Held from a start until its loop has ended, so that the next start waits its turn.
  std::mutex turn;
  /// Guards the two below. Held for a note or while a block is rendered, never while one plays.
  std::mutex mutex;
  std::unique_ptr<Synthesizer> synthesizer;
  std::stop_source latestStart;
};

DriverState& state() {
  // Never destroyed: the synthesizer thread may still be running while the process exits.
  static auto* const instance = new DriverState;
  return *instance;
}

void log(const std::string& message) { logging::info("marlo", message); }

// The lock keeps install() from replacing the synthesizer while the action uses it. It is not
// recursive, so an action must not call anything here that takes the mutex again.
template <typename Action>
void withSynthesizer(Action action) {
  const std::lock_guard lock(state().mutex);
  if (state().synthesizer) action(*state().synthesizer);
}

/// Returns the one before it, so that it is deleted outside the lock.
std::unique_ptr<Synthesizer> install(std::unique_ptr<Synthesizer> synthesizer) {
  const std::lock_guard lock(state().mutex);
  return std::exchange(state().synthesizer, std::move(synthesizer));
}

/// Gives what will stop the next start.
std::stop_source stopLatestStart() {
  const std::lock_guard lock(state().mutex);
  // This runs the stop callbacks on this thread with the mutex held, so they must not take it. The
  // one in renderTo() only interrupts the device.
  state().latestStart.request_stop();
  // The copy returned shares its state with the one stored, which is how the next call reaches
  // this start.
  return state().latestStart = std::stop_source();
}

std::unique_ptr<Synthesizer> createSynthesizer(int trackCount, double gain) {
  log("Create the synthesizers");
  log("synthesizers OK");
  auto synthesizer = Synthesizer::create(state().sampleRate, trackCount, gain);
  if (!synthesizer) {
    logging::warning("marlo", "Failed to create the synthesizer 0 ");
    std::exit(-1);
  }
  return synthesizer;
}

std::unique_ptr<Synthesizer> loadSynthesizer(const std::string& path, const std::vector<int>& programs,
                                             double gain) {
  log("marlo Info Fluidsynth Setup");
  auto synthesizer = createSynthesizer(static_cast<int>(programs.size()), gain);
  log("marlo Info Load the soundfont " + path);
  // A failed load is only logged: the synthesizer is still returned and rendered.
  const bool loaded = synthesizer->loadSoundFont(path);
  log(loaded ? "marlo Info SoundFont " + path + " loaded"
             : "marlo Info Failed to load the SoundFont " + path);
  synthesizer->setPrograms(programs);
  // Programs {0, 128, 40, 128} leave trackPercu at 3; without a 128 it keeps its earlier value.
  for (size_t track = 0; track < programs.size(); ++track) {
    if (programs[track] != marlo::kPercussionProgram) continue;
    log("marlo Info track percu " + std::to_string(track));
    trackPercu = static_cast<int>(track);
  }
  return synthesizer;
}

void renderTo(void* device, const std::stop_token& stop) {
  // Wakes a write that waits in the device; if the stop came earlier, this runs at once. The
  // callback's destructor waits for a call under way, so the device cannot be closed beneath it.
  const std::stop_callback wake(stop, [device] { android_InterruptAudioDevice(device); });
  std::array<float, kBlockFrames * Synthesizer::kOutputChannels> block;
  log("marlo Info generating sample");
  while (!stop.stop_requested()) {
    // Keeps the block silent while no synthesizer is installed; otherwise the last one would
    // repeat.
    block.fill(0);
    withSynthesizer([&](Synthesizer& synthesizer) { synthesizer.render(block); });
    android_AudioOut(device, block.data(), static_cast<int>(block.size()));
  }
  log("marlo Info generating sample done");
}

// The caller holds turn. Without a device this returns at once instead of waiting for a stop, but
// still removes the synthesizer.
void renderUntilStopped(const std::stop_token& stop) {
  log("marlo Info start_process while(!alldone)");
  log("marlo Info start_process passed loop :)");
  void* device = android_OpenAudioDevice(state().sampleRate, 0, Synthesizer::kOutputChannels, kBlockFrames);
  log("marlo Info android device " + std::to_string(reinterpret_cast<uintptr_t>(device)));
  if (device) renderTo(device, stop);
  android_CloseAudioDevice(device);
  install(nullptr);
  log("marlo Info all done set to 1");
  log("marlo Info exiting");
}

void playPrograms(const std::string& path, const std::vector<int>& programs, double gain,
                  const std::stop_token& callerStop) {
  // Has to come before waiting for turn: the running loop holds it and ends only when stopped.
  std::stop_source stop = stopLatestStart();
  const std::stop_callback forward(callerStop, [&stop] { stop.request_stop(); });
  const std::lock_guard turn(state().turn);
  // Say A plays, B waits and C arrives: C stops B, so B leaves here without loading anything. A
  // stop during the loading takes effect later, before the first block.
  if (stop.stop_requested()) return;
  // Notes reach the synthesizer only once it is loaded, so that they never wait for the loading.
  install(loadSynthesizer(path, programs, gain));
  log("marlo Info start_process");
  renderUntilStopped(stop.get_token());
  log("marlo Info start_process done");
}

class SoundFontDriver final : public marlo::SynthDriver {
 public:
  void run(const std::string& soundFontPath, const std::vector<int>& programs,
           std::stop_token stop) override {
    // Replaces any rate that set_samplerate() was given before.
    set_samplerate(marlo::kSynthSampleRate);
    playPrograms(soundFontPath, programs, marlo::kSynthGain, stop);
  }

  // The :: selects the global function; without it the method would call itself.
  void noteon(int track, int channel, int key, int velocity) override {
    ::noteon(track, channel, key, velocity);
  }
  void noteoff(int track, int channel, int key) override { ::noteoff(track, channel, key); }
};

}  // namespace

marlo::SynthDriver& marlo::soundFontDriver() {
  static SoundFontDriver driver;
  return driver;
}

void set_samplerate(int rate) { state().sampleRate = rate; }

void setup_synths(int trackCount, double gain) { install(createSynthesizer(trackCount, gain)); }

// Renders what setup_synths() installed; with no synthesizer it plays silence until stopped.
void start_process() {
  const std::stop_source stop = stopLatestStart();
  const std::lock_guard turn(state().turn);
  renderUntilStopped(stop.get_token());
}

void start_process_programs(const char* soundFontPath, const int* programs, int count, double gain) {
  // A negative count gives an empty list rather than an invalid range. The empty token never
  // stops, so only stop_process() or a later start ends this one.
  playPrograms(soundFontPath, std::vector<int>(programs, programs + std::max(count, 0)), gain, {});
}

void stop_process() {
  log("marlo Info stop_proces !");
  // The new source left behind belongs to no start, since each start makes its own. A stop
  // therefore has no effect on starts that come after it.
  stopLatestStart();
  log("marlo Info stop_proces done !");
}

void noteon(int track, int channel, int key, int velocity) {
  log("track " + std::to_string(track) + " channel " + std::to_string(channel));
  if (channel == marlo::kPercussionChannel) log("percu");
  withSynthesizer([&](Synthesizer& synthesizer) { synthesizer.noteOn(track, channel, key, velocity); });
}

void noteoff(int track, int channel, int key) {
  withSynthesizer([&](Synthesizer& synthesizer) { synthesizer.noteOff(track, channel, key); });
}

void pitchbend(int track, int channel, int value) {
  withSynthesizer([&](Synthesizer& synthesizer) { synthesizer.pitchBend(track, channel, value); });
}

int change_soundfont_of_track(int channel, int program) {
  // Stays -1 when there is no synthesizer to ask.
  int result = -1;
  withSynthesizer([&](Synthesizer& synthesizer) { result = synthesizer.changeProgram(channel, program); });
  return result;
}

// The gain applies to the whole synthesizer, whatever the track.
void change_general_gain(int /*track*/, double gain) {
  withSynthesizer([&](Synthesizer& synthesizer) { synthesizer.setGain(gain); });
}

void all_noteoff() {}
