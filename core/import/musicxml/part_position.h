#pragma once

#include <cstdint>
#include <map>

#include "core/import/musicxml/durations.h"

namespace marlo::musicxml {

/// Where a part has got to, in whole notes. All its staves and voices share it.
///
/// A file whose divisions cannot hold a tuplet rounds its notes, and counts its backups in those rounded
/// lengths. So the position is kept twice: as the file counts it and as the music has it.
class PartPosition {
 public:
  double now() const { return now_; }
  /// The furthest that any voice has come.
  double furthest() const { return furthest_; }
  /// The ticks per whole note that the places reached by jumps need.
  uint32_t resolution() const { return resolution_; }

  /// Moves over a note or rest, whose length the file gives as `counted`.
  void pass(double length, Length counted);
  /// A forward, or a backup when negative. Stops at the start of the part.
  void jump(Length distance);
  void endMeasure();

 private:
  double now_ = 0;
  double counted_ = 0;
  double furthest_ = 0;
  uint32_t resolution_ = 1;
  /// Counted position -> true position, where a note of this measure ends and the two differ.
  std::map<double, double> corrections_;
};

}  // namespace marlo::musicxml
