#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace test {

using Sound = std::vector<float>;

inline constexpr int kMicrophoneRate = 8000;
/// Of the tuner and the note matcher.
inline constexpr int kWindowSamples = 800;

inline constexpr int kPianoProgram = 0;
inline constexpr int kNylonGuitarProgram = 24;
inline constexpr int kSteelGuitarProgram = 25;

double hertzOf(double midi);
Sound sine(double hertz, int samples = kWindowSamples);
Sound silence(int windows);
/// What a microphone would pick up of the game's synthesizer while it holds these keys.
Sound synthesized(const std::vector<int>& keys, int program, int windows);

/// What the hooks of this program have been told. Its fft_external is KISS FFT's.
struct Host {
  struct Reading {
    std::string note;
    float cents;
  };

  std::vector<Reading> readings;
  std::vector<int> windowTimes;
  int transforms = 0;
  /// When set, it makes the spectrum in place of the transform, out of zeros.
  std::function<void(std::span<float>)> spectrum;
};
inline Host host;

/// Gives each test the analysis as it is when it has just been set up.
class Listening : public testing::Test {
 protected:
  Listening();
  ~Listening() override;

  static void hear(const Sound& sound);

  LogCapture log;
};

}  // namespace test
