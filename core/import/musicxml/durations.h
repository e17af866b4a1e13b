#pragma once

#include <cstdint>
#include <vector>

#include "core/elements/note_duration.h"

namespace marlo::musicxml {

/// A length in whole notes as a reduced fraction.
struct Length {
  Length(int64_t count, int64_t perWholeNote);
  double wholeNotes() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }

  int64_t numerator;
  int64_t denominator;
};

/// `actual` notes in the time of `normal`.
struct TimeModification {
  int normal = -1;
  int actual = -1;
};

/// The note values, tied in a row, that fill `duration` of the `divisions` in a quarter note; none for a
/// duration below 1. They add up exactly, except that a tuplet's note which the file had to round gets
/// its true length back. Raises MarloException for a length of more bars than a song may have.
std::vector<NoteDuration> get_real_duration(int duration, int divisions, TimeModification tuplet = {});

}  // namespace marlo::musicxml
