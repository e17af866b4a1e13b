#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/geometry.h"

namespace engine {

/// The largest area of the visible size's shape in the middle of a window. Pixels count from the top left.
struct Viewport {
  Viewport() = default;
  Viewport(Size window, Size visible)
      : pixelsPerPoint(std::min(window.width / visible.width, window.height / visible.height)),
        size(std::round(visible.width * pixelsPerPoint), std::round(visible.height * pixelsPerPoint)),
        corner(std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)) {}

  /// Measured from `corner`.
  Point toPixels(Point point) const {
    return {point.x * pixelsPerPoint, size.height - point.y * pixelsPerPoint};
  }

  Point fromWindow(Point pixel) const {
    return Point(pixel.x - corner.x, size.height - (pixel.y - corner.y)) * (1 / pixelsPerPoint);
  }

  float pixelsPerPoint = 1;
  Size size;
  Point corner;
};

}  // namespace engine
