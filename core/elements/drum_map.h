#pragma once

#include <cstdint>
#include <optional>

namespace marlo {

enum class HeadForm : uint8_t { ByDuration = 0, Filled = 1, Diamond = 2, Cross = 3, Triangle = 4 };

/// How a drum is written on a percussion staff.
struct DrumNotation {
  int position;  ///< In steps downwards; the five lines are at 3, 5, 7, 9 and 11.
  HeadForm form;
};

/// The notation of a General MIDI drum, if it has one.
std::optional<DrumNotation> findDrum(unsigned midi);

}  // namespace marlo
