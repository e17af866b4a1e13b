#pragma once

#include <cstdint>

#include "core/elements/note_duration.h"

namespace marlo {

/// Whether a base and a count of dots can be a note value.
bool is_note_value(int64_t base, int64_t dots);

/// Makes the length of `value` its written one times numerator / denominator, with its tuplet ratio still
/// on top. False, with nothing changed, for a factor that is negative, undefined or too fine to count.
bool scale_written_length(NoteDuration& value, int64_t numerator, int64_t denominator);

}  // namespace marlo
