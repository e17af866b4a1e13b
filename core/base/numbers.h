#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// The remainder in 0 .. b - 1, also for a negative a.
constexpr int mod(int a, int b) {
  const int remainder = a % b;
  return remainder < 0 ? remainder + b : remainder;
}

/// Whether two positions or lengths differ by less than 1e-5.
inline bool equal(double a, double b) { return std::abs(a - b) < 1e-5; }

uint32_t GCD(uint32_t a, uint32_t b);

/// The least common multiple of two resolutions. Raises MarloException when it does not fit 31 bits.
uint32_t merge_resolution(uint32_t a, uint32_t b);

/// The next staff id of the process; 0 follows 255.
uint8_t getMarloscoreID();

namespace marlo {

constexpr bool isBlackPiano(int pitch) {
  const int pitchClass = pitch % 12;
  return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

/// Truncates towards zero like a cast, but is defined for every value: it saturates, and NaN gives 0.
template <typename Integer = int>
constexpr Integer truncated(double value) {
  using Range = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Range::max())) return Range::max();
  if (value > static_cast<double>(Range::min())) return static_cast<Integer>(value);
  return value < 0 ? Range::min() : Integer{0};
}

}  // namespace marlo
