#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/geometry.h"

namespace engine {

/// The largest area of the visible size's shape in the middle of a window. Pixels count from the top left.
struct Viewport {
  Viewport() = default;

  Viewport(Size window, Size visible) {
    const float across = window.width / visible.width;
    const float down = window.height / visible.height;
    // Whole pixels seldom have exactly the right shape. Losing one is better than a black line.
    const bool fills = std::abs(across - down) * std::max(visible.width, visible.height) < 2;
    pixelsPerPoint = fills ? std::max(across, down) : std::min(across, down);
    size = {std::min(window.width, std::round(visible.width * pixelsPerPoint)),
            std::min(window.height, std::round(visible.height * pixelsPerPoint))};
    corner = {std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)};
  }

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
