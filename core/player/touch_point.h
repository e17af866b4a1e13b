#pragma once

namespace marlo {

/// A finger on the instrument view, in canvas units with y growing downwards.
struct TouchPoint {
  float x = 0;
  float y = 0;
};

}  // namespace marlo
