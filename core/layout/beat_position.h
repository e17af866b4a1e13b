#pragma once

#include "core/layout/marks.h"

namespace marlo {

/// Where a beat was last drawn; beams, tuplets and marks are placed from it.
/// An `offset` is in unscaled units; everything else is in canvas units.
struct BeatPosition {
  static constexpr float kHeadHeight = 9.5f;
  static constexpr float kBelowEverything = 2147483648.0f;

  float getMinNoteY(float offset) const { return minNoteY + offset * scale; }
  /// Measured from below the lowest head.
  float getMaxNoteY(float offset) const { return maxNoteY + (offset + kHeadHeight) * scale; }
  float getMinY(float offset) const { return minY + offset * scale; }
  float getMaxY(float offset) const { return maxY + offset * scale; }
  float getMiddleNoteX(float offset) const { return x + width / 2 + offset * scale; }

  /// On the side of the note heads.
  float getRelativeBottomOfChord(float offset, STEM_DIRECTION stem) const {
    return pointsUp(stem) ? getMaxY(offset) : getMinY(-offset);
  }
  /// On the side of the stem.
  float getRelativeTopOfChord(float offset, STEM_DIRECTION stem) const {
    return pointsUp(stem) ? getMinY(offset) : getMaxY(-offset);
  }

  void addRelativeBottomOfChord(float amount, STEM_DIRECTION stem) { extend(amount, !pointsUp(stem)); }
  void addRelativeTopOfChord(float amount, STEM_DIRECTION stem) { extend(amount, pointsUp(stem)); }

  float x = 0;
  float stemX = 0;
  float width = 0;                    ///< Of the column of heads.
  float minNoteY = kBelowEverything;  ///< Of the highest head.
  float maxNoteY = 0;                 ///< Of the lowest head.
  float minY = 0;                     ///< With stem and marks.
  float maxY = 0;
  float stemExtra = 0;  ///< The stem's room for tremolo strokes.
  float scale = 0;
  float tabStemY = 0;  ///< Where stems start under a tablature.

 private:
  void extend(float amount, bool upwards) {
    if (upwards) {
      minY -= amount;
    } else {
      maxY += amount;
    }
  }
};

}  // namespace marlo
