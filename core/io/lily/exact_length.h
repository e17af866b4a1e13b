#pragma once

#include <cstdint>

#include "core/elements/note_duration.h"

namespace marlo {

/// The product of the factors written after a length, in lowest terms.
struct LengthFactor {
  int64_t numerator = 1;
  int64_t denominator = 1;
  /// False for good once a factor is negative or undefined, or the product is too fine or too long to count.
  bool countable = true;

  void multiply(int64_t times, int64_t divisor);
};

/// Whether a base and a count of dots can be a note value.
bool is_note_value(int64_t base, int64_t dots);

/// Makes the length of `value` its written one times numerator / denominator, with its tuplet ratio still
/// on top. False, with nothing changed, for a factor that is negative, undefined or too fine to count.
bool scale_written_length(NoteDuration& value, int64_t numerator, int64_t denominator);

}  // namespace marlo
