/*
 * Combines tick resolutions and hands out staff ids from a counter that wraps.
 */
#include "core/base/numbers.h"

#include <numeric>
#include <string>

#include "core/base/error.h"
#include "core/base/limits.h"

uint32_t GCD(uint32_t a, uint32_t b) { return std::gcd(a, b); }

uint32_t merge_resolution(uint32_t a, uint32_t b) {
  if (a == 0 || b == 0) return 0;
  // Dividing first keeps the product within 64 bits: 480 and 384 give 480 / 96 * 384 = 1920.
  const uint64_t multiple = uint64_t{a / GCD(a, b)} * b;
  if (multiple > marlo::limits::kMaxTick)
    raise_exception("Resolution too large: " + std::to_string(multiple));
  return static_cast<uint32_t>(multiple);
}

uint8_t getMarloscoreID() {
  static uint8_t next = 0;
  return next++;
}
