/*
 * Derives the sizes of the sample window and of the Fourier transform from the rate, the window
 * length and the wanted bin width, and makes room in the buffers that depend on them. A new rate
 * resizes both, a new window length only the window, and a new bin width only the transform.
 * Sizing the transform also replaces the wanted bin width by the one obtained, and then recomputes
 * the bounds in bins.
 */
#include "core/analysis/params.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "core/analysis/features.h"
#include "core/analysis/hooks.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"

namespace marlo::params {
namespace {

constexpr std::array<unsigned, 4> kUsualRates = {8000, 11025, 22050, 44100};
constexpr unsigned kDefaultWindowMs = 200;
constexpr unsigned kListeningWindowMs = 100;
constexpr float kThresholdShare = 0.95f;

unsigned samplesIn(unsigned ms) { return truncated<unsigned>(static_cast<double>(ms) * rate / 1000); }

unsigned binsIn(unsigned hertz) {
  return truncated<unsigned>(std::round(static_cast<double>(hertz) / max_freq_error));
}

void sizeWindow() {
  // At least one sample, because signal takes a window size of 0 to mean that nothing is set up
  // yet, and drops its input.
  window_size = std::clamp(samplesIn(window_ms_size), 1u, limits::kMaxAnalysisSamples);
  shift_size = samplesIn(shift_ms_size);
  // Without this room push_back would drop samples, and the window would never fill up.
  window_sample.reserve(window_size);
  // What has been gathered so far would never complete a window that has become shorter.
  if (window_sample.size() >= window_size) flush_window();
}

}  // namespace

void constructor() {
  rate = kUsualRates.front();
  window_ms_size = kDefaultWindowMs;
  shift_ms_size = kDefaultWindowMs;
  max_freq_error = 0.2f;
  sizeWindow();
  computeFFTBufferSize();
  setFrequencyRange(32, 10'000);
  reset_calibration();
}

void setRate(unsigned newRate) {
  for (const unsigned usual : kUsualRates) {
    if (newRate == usual / 1000) newRate = usual;
  }
  if (newRate == 0 || std::exchange(rate, newRate) == newRate) return;
  sizeWindow();
  computeFFTBufferSize();
}

void setWindowMsSize(unsigned ms) {
  if (std::exchange(window_ms_size, ms) != ms) sizeWindow();
}

void setShiftMsSize(unsigned ms) {
  shift_ms_size = ms;
  shift_size = samplesIn(ms);
}

void setFrequencyRange(unsigned low, unsigned high) {
  lowfreq = low;
  highfreq = high;
  lowbound = binsIn(low);
  highbound = binsIn(high);
}

void setMaxFreqError(float hertz) {
  // The width kept is the one obtained, so repeating a request may size the transform again; the
  // learnt noise survives as long as the size stays the same.
  if (hertz > 0 && std::exchange(max_freq_error, hertz) != hertz) computeFFTBufferSize();
}

void setUpForListening(float maxFreqError) {
  setMaxFreqError(maxFreqError);
  setWindowMsSize(kListeningWindowMs);
  setShiftMsSize(kListeningWindowMs);
  setFrequencyRange(10, 90'000);
}

void computeFFTBufferSize() {
  // 8000 Hz in bins of 0.2 Hz asks for 40,000, which becomes 65,536 if the limit allows it; the
  // bins are then about 0.122 Hz wide.
  const unsigned size = std::bit_ceil(std::clamp(binsIn(rate), 2u, limits::kMaxAnalysisSamples));
  if (std::exchange(fftbuffersize, size) != size) {
    // It was learnt for other bins.
    noise.clear();
    total_noise = 0;
  }
  max_freq_error = static_cast<float>(rate) / static_cast<float>(size);
  // The bounds in bins were computed with the former width.
  setFrequencyRange(lowfreq, highfreq);
  noise.reserve(size / 2 + 1);
  features::reserve_vectors(size);
  fft_init();
}

void fft_init() {
  fftin = std::make_unique<float[]>(fftbuffersize);
  fft_init_external(fftbuffersize);
}

void fft_delete() {
  fft_delete_external(fftin.get());
  fftin.reset();
}

void flush_window() { window_sample.clear(); }

void setLevelThreshold(float threshold) { levelThreshold = threshold; }

void reset_calibration() {
  noise.clear();
  energy_noise = energy_low = energy_high = 0;
  total_noise = total_low = total_high = 0;
  levelThreshold = 0;
}

// An energy not learnt since the last reset is still 0 and keeps the threshold from rising above
// 0. Energies of 0.2, 0.4 and 0.5 give 0.19.
void calibrate() { levelThreshold = kThresholdShare * std::min({energy_noise, energy_low, energy_high}); }

}  // namespace marlo::params
