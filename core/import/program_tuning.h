#pragma once

#include <vector>

#include "core/base/tunings.h"

namespace marlo {

/// The usual strings of a General MIDI guitar or bass; null for any other program.
inline const std::vector<int>* tuningOfProgram(int program) {
  constexpr int kFamilySize = 8;
  constexpr int kGuitarFamily = 3;
  constexpr int kBassFamily = 4;
  const int family = program / kFamilySize;
  if (family == kGuitarFamily) return &DEFAULT_GUITAR_TUNING;
  return family == kBassFamily ? &DEFAULT_BASS_TUNING : nullptr;
}

}  // namespace marlo
