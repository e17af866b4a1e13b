#pragma once

#include "core/base/numbers.h"

namespace marlo {

/// Hands out the rows of a printed line from top to bottom, in whole canvas units.
struct RowStack {
  /// Answers the top of a row of that height. An empty row takes no room, any other a gap as well.
  int take(double height) {
    const int top = y;
    const int gap = unit / 4;
    if (height != 0) skip(height + gap);
    return top;
  }
  void skip(double height) { y = truncated(y + height); }
  void skipHalfUnit() { skip(unit / 2.0); }

  int y;
  int unit;
};

}  // namespace marlo
