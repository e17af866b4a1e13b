/*
 * Turns input frames into output frames at another rate, weighting the last 16 inputs with one of
 * 512 precomputed filters. The fractional position picks the filter. Each pull moves it on by the
 * rate ratio and each push back by one, so callers push until needsInput is false and then pull.
 */
#include "platform/opensl/resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace opensl {
namespace {

double sinc(double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); }

}  // namespace

Resampler::Resampler(double inputRate, double outputRate)
    : ratio_(inputRate / outputRate), filters_(kPhases) {
  constexpr int kHalf = kTaps / 2;
  // Going from 96000 to 48000 gives a ratio of 2 and a cutoff of 0.5, which filters out what the
  // lower rate cannot carry.
  const double cutoff = std::min(1.0, 1 / ratio_);
  for (int phase = 0; phase < kPhases; ++phase) {
    auto& filter = filters_[phase];
    for (int tap = 0; tap < kTaps; ++tap) {
      const double distance = tap - (kHalf - 1) - static_cast<double>(phase) / kPhases;
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * distance / kHalf);
      filter[tap] = static_cast<float>(sinc(distance * cutoff) * window);
    }
    const float gain = std::accumulate(filter.begin(), filter.end(), 0.0f);
    // Weights that add up to 1 keep the level the same from phase to phase.
    for (float& weight : filter) weight /= gain;
  }
}

void Resampler::push(StereoFrame frame) {
  std::shift_left(history_.begin(), history_.end(), 1);
  history_.back() = frame;
  position_ -= 1;
}

StereoFrame Resampler::pull() {
  // The position must be below 1 here: 0.5 picks filter 256, while 1 would pick one past the end.
  const auto& filter = filters_[static_cast<int>(position_ * kPhases)];
  StereoFrame frame{};
  for (int tap = 0; tap < kTaps; ++tap) {
    frame[0] += filter[tap] * history_[tap][0];
    frame[1] += filter[tap] * history_[tap][1];
  }
  position_ += ratio_;
  return frame;
}

}  // namespace opensl
