#pragma once

#include <initializer_list>

#include "core/canvas/abstract_canvas.h"

namespace marlo {

struct CanvasPoint {
  float x;
  float y;
};

/// Adds straight lines through `points` to the current path, starting with a move.
inline void tracePolyline(AbstractCanvas& canvas, std::initializer_list<CanvasPoint> points) {
  for (const CanvasPoint& point : points) {
    if (&point == points.begin()) {
      canvas.moveTo(point.x, point.y);
    } else {
      canvas.lineTo(point.x, point.y);
    }
  }
}

inline void fillPolygon(AbstractCanvas& canvas, std::initializer_list<CanvasPoint> points) {
  canvas.beginPath();
  tracePolyline(canvas, points);
  canvas.fill();
}

inline void strokePolyline(AbstractCanvas& canvas, std::initializer_list<CanvasPoint> points) {
  canvas.beginPath();
  tracePolyline(canvas, points);
  canvas.stroke();
}

/// The curve of a tie or a slur: its handles lie at a quarter and three quarters of `span` from the start,
/// `depth` below the ends. The line is `s` wide.
inline void strokeBow(AbstractCanvas& canvas, CanvasPoint start, CanvasPoint end, float span, float depth,
                      float s) {
  canvas.save();
  canvas.beginPath();
  canvas.moveTo(start.x, start.y);
  canvas.setLineWidth(s);
  canvas.bezierCurveTo(start.x + span / 4, start.y + depth, start.x + 3 * span / 4, end.y + depth, end.x,
                       end.y);
  canvas.stroke();
  canvas.restore();
}

}  // namespace marlo
