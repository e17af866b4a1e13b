#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/canvas/palette.h"

namespace marlo {

/// How one chord was played.
struct ResultHero {
  /// `credit` is what a prompt answer earns.
  static ResultHero of(bool timeout, int elapsedMicroseconds, float credit);
  /// As JSON.
  std::string toString() const;

  bool timeout = false;
  float accu = 0;
  float reac = 0;
  /// Green when prompt, orange when late, red for a timeout.
  CANVAS_COLOR color = RED;
};

/// The record of one run through a song: a result for each chord, and the level of the microphone.
class PracticeResults {
 public:
  /// Samples at 8000 Hz.
  void addSignal(std::span<const float> samples);
  /// A tick keeps its first result; the means count every one.
  void record(unsigned expandTick, const ResultHero& result);

  /// The weighted mean of accuracy and reactivity, times `worth`.
  float finalScore(double worth) const;
  std::string json(double worth) const;

 private:
  struct Entry {
    ResultHero result;
    /// How far the recording had come.
    float syncSeconds;
  };

  std::map<unsigned, Entry> entries_;
  double accuracy_ = 0;
  double reactivity_ = 0;
  unsigned resultCount_ = 0;
  std::vector<float> waveform_;
  /// The waveform value that is being summed.
  double level_ = 0;
  unsigned levelSamples_ = 0;
};

}  // namespace marlo
