#pragma once

#include <cstddef>
#include <cstdint>

// What a song may ask of the engine. Every limit lies far above real music; it is there so that a few
// hostile bytes cannot fill the memory or the stack. Going beyond one raises MarloException.
namespace marlo::limits {

// The score model

/// Ticks and resolutions are compared as signed 32-bit numbers.
inline constexpr uint32_t kMaxTick = 0x7fffffff;
inline constexpr size_t kMaxBars = 100'000;
inline constexpr size_t kMaxEvents = 2'000'000;

// Encodings and the binary dump

/// The most that one bzip2 stream may hold before it is compressed or after it is unpacked.
inline constexpr size_t kMaxUnpackedBytes = size_t{128} << 20;

// Notation text

// Imported files

// Layout and analysis

}  // namespace marlo::limits
