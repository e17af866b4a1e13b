#pragma once

#include "core/canvas/polyline.h"

namespace marlo {

/// A line that may slope, filled so that its thickness holds on a canvas that ignores line widths.
inline void fillBand(AbstractCanvas& canvas, CanvasPoint from, CanvasPoint to, float thickness) {
  const float half = thickness / 2;
  fillPolygon(canvas,
              {{from.x, from.y - half}, {to.x, to.y - half}, {to.x, to.y + half}, {from.x, from.y + half}});
}

}  // namespace marlo
