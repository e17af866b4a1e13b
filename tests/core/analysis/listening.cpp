/*
 * Plays the host program for the analysis tests. The hooks defined here write down in test::host
 * what the analysis tells them, and fft_external supplies its spectra, either by KISS FFT or from
 * the function a test has planted. The sound makers produce samples at kMicrophoneRate, which hear
 * passes on to the signal code. The Listening fixture resets the global state around a test.
 */
#include "tests/core/analysis/listening.h"

#include <kiss_fftr.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "audio/synthesizer.h"
#include "core/analysis/callback.h"
#include "core/analysis/features.h"
#include "core/analysis/hooks.h"
#include "core/analysis/learning.h"
#include "core/analysis/params.h"
#include "core/analysis/signal.h"

// Works in place: the samples go in, and the first size / 2 values come out as magnitudes.
void fft_external(float* buffer, unsigned size) {
  ++test::host.transforms;
  if (test::host.spectrum) {
    std::fill_n(buffer, size, 0.0f);
    return test::host.spectrum({buffer, size / 2});
  }
  const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(
      kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr), kiss_fftr_free);
  // kiss_fftr writes size / 2 + 1 bins; the last one is not passed on. For a size of 2 or less the
  // transform is skipped and the bins stay zero.
  std::vector<kiss_fft_cpx> bins(size / 2 + 1);
  if (size > 2) kiss_fftr(plan.get(), buffer, bins.data());
  for (unsigned bin = 0; bin < size / 2; ++bin) buffer[bin] = std::hypot(bins[bin].r, bins[bin].i);
}

void tuner_callback(const char* note, float cents, bool) { test::host.readings.push_back({note, cents}); }

void timer_callback(int ms) { test::host.windowTimes.push_back(ms); }

namespace test {

double hertzOf(double midi) { return 440 * std::exp2((midi - 69) / 12); }

Sound sine(double hertz, int samples) {
  Sound sound;
  for (int index = 0; index < samples; ++index) {
    sound.push_back(static_cast<float>(std::sin(2 * std::numbers::pi * hertz * index / kMicrophoneRate) / 2));
  }
  return sound;
}

Sound silence(int windows) { return Sound(static_cast<size_t>(windows * kWindowSamples)); }

Sound synthesized(const std::vector<int>& keys, int program, int windows) {
  // Rendered faster and averaged down, since the synthesizer does not filter out what 8000 Hz cannot hold.
  constexpr int kOversampling = 4;
  constexpr size_t kValuesPerSample = kOversampling * marlo::Synthesizer::kOutputChannels;
  const auto synthesizer = marlo::Synthesizer::create(kMicrophoneRate * kOversampling, 1, 1);
  if (!synthesizer || !synthesizer->loadSoundFont(SOUNDFONT_FILE)) throw std::runtime_error("no synthesizer");
  synthesizer->setPrograms({program});
  for (const int key : keys) synthesizer->noteOn(0, 0, key, 100);

  Sound sound = silence(windows);
  Sound stereo(sound.size() * kValuesPerSample);
  synthesizer->render(stereo);
  for (size_t index = 0; index < stereo.size(); ++index) {
    sound[index / kValuesPerSample] += stereo[index] / kValuesPerSample;
  }
  return sound;
}

Listening::Listening() {
  marlo::signal::constructor();
  marlo::signal::reset_time();
  marlo::params::constructor();
  marlo::params::flush_window();
  // Comes last, so that nothing the setup has told the hooks remains.
  host = {};
}

// The locals of the test are gone by now, so the callback, the observer and the models that may
// refer to them have to be let go.
Listening::~Listening() {
  marlo::learning::disable();
  marlo::callback::addObserver(nullptr);
  marlo::features::models = nullptr;
}

void Listening::hear(const Sound& sound) {
  marlo::signal::process_from_float(sound.data(), static_cast<int>(sound.size()));
}

}  // namespace test
