#pragma once

#include <cstdint>
#include <vector>

#include "core/analysis/learning.h"

namespace marlo {

/// A player's turn at the note matcher, of which the process has only one. The turn ends with this object,
/// so the callback cannot outlive its player; or before, when somebody else enables the matcher, and then
/// nothing here has any effect.
class Microphone {
 public:
  Microphone(const learning::Callback& report, bool chordsTimeOut) : turn_(learning::enable(report)) {
    learning::set_mode(chordsTimeOut);
  }
  ~Microphone() {
    if (hasTurn()) learning::disable();
  }
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  void listenFor(unsigned expandTick, const std::vector<uint8_t>& pitches, double ms) {
    if (hasTurn()) learning::feed_chord(expandTick, pitches, ms);
  }
  void forgetChords() {
    if (hasTurn()) learning::reset();
  }
  void timeOutChords() {
    if (hasTurn()) learning::expire_all();
  }

 private:
  bool hasTurn() const { return learning::is_enabled_for(turn_); }

  const unsigned turn_;
};

}  // namespace marlo
