#include "core/io/lily/exact_length.h"

#include <limits>
#include <numeric>

#include "core/base/limits.h"

namespace marlo {
namespace {

/// With one more, the shortest base would need a resolution beyond 31 bits.
constexpr int kMostDots = 14;

}  // namespace

bool is_note_value(int64_t base, int64_t dots) {
  return base > 0 && base <= std::numeric_limits<uint16_t>::max() && dots <= kMostDots;
}

void LengthFactor::multiply(int64_t times, int64_t divisor) {
  if (times < 0 || divisor <= 0) countable = false;
  if (!countable) return;
  // Both terms stay within 31 bits, so each product fits once the common divisors are taken out.
  const int64_t first = std::gcd(numerator, divisor);
  const int64_t second = std::gcd(times, denominator);
  numerator = numerator / first * (times / second);
  denominator = denominator / second * (divisor / first);
  countable = numerator <= limits::kMaxTick && denominator <= limits::kMaxTick;
}

bool scale_written_length(NoteDuration& value, int64_t numerator, int64_t denominator) {
  if (numerator < 0 || denominator <= 0) return false;
  const int64_t common = std::gcd(numerator, denominator);
  numerator /= common;
  denominator /= common;
  // A value with n dots is 2^(n + 1) - 1 ticks long at its own resolution. The tuplet's denominator goes
  // into both numbers, so that the resolution still holds the length once the ratio is applied.
  const double tuplet = value.getTimes().isSet() ? value.getTimes().denominator : 1;
  const double halvings = static_cast<double>(1 << value.getDots());
  const double ticks = (2 * halvings - 1) * tuplet * static_cast<double>(numerator);
  const double resolution = value.getBase() * halvings * tuplet * static_cast<double>(denominator);
  if (ticks > limits::kMaxTick || resolution > limits::kMaxTick) return false;
  value.setTicks(static_cast<unsigned>(ticks), static_cast<unsigned>(resolution));
  return true;
}

}  // namespace marlo
