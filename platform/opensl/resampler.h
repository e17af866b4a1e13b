#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace opensl {

using StereoFrame = std::array<float, 2>;

/// Changes the sample rate with a short windowed-sinc filter, which delays the sound by eight frames.
class Resampler {
 public:
  Resampler(double inputRate, double outputRate);

  /// True while `pull` still lacks a frame.
  bool needsInput() const { return position_ >= 1; }
  void push(StereoFrame frame);
  StereoFrame pull();

 private:
  static constexpr int kTaps = 16;
  static constexpr int kPhases = 512;

  double ratio_;
  double position_ = 1;  ///< of the next output frame, past the middle of `history_`
  std::array<StereoFrame, kTaps> history_{};
  std::vector<std::array<float, kTaps>> filters_;
};

}  // namespace opensl
