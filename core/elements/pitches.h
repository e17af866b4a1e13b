#pragma once

#include <array>
#include <cstdint>

namespace marlo {

/// As a MIDI number.
inline constexpr int kMiddleC = 60;

/// The highest note that MIDI can play; the lowest is 0.
inline constexpr int kHighestMidiNote = 127;

/// The octave of a pitch name without marks: the one below middle C.
inline constexpr int kUnmarkedOctave = 4;

/// From c, for the steps c to b.
inline constexpr std::array<uint8_t, 7> kSemitoneOfStep = {0, 2, 4, 5, 7, 9, 11};

}  // namespace marlo
