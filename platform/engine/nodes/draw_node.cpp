/*
 * Collects polygons and draws them in the order they were added. Rectangles and discs are turned
 * into corner lists and go through the same method as other polygons, so painting knows one kind
 * of shape.
 */
#include "platform/engine/nodes/draw_node.h"

#include <cmath>
#include <numbers>

#include "platform/engine/graphics/painter.h"

namespace engine {

void DrawNode::addPolygon(std::vector<Point> corners, Style style, Color color) {
  // Drops a shape without corners, which also covers a disc with no segments.
  if (!corners.empty()) shapes_.push_back({std::move(corners), style, color});
}

void DrawNode::addRectangle(Point corner, Point opposite, Style style, Color color) {
  addPolygon({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}, style, color);
}

void DrawNode::addDisc(Point centre, float radius, int segments, Color color) {
  std::vector<Point> corners;
  for (int i = 0; i < segments; ++i) {
    // With 4 segments and radius 10 the corners lie at (10, 0), (0, 10), (-10, 0) and (0, -10)
    // from the centre.
    const double angle = 2 * std::numbers::pi * i / segments;
    corners.push_back(centre + Point(std::cos(angle), std::sin(angle)) * radius);
  }
  addPolygon(std::move(corners), Style::Solid, color);
}

void DrawNode::paint(Painter& painter, const Placement& placement) const {
  for (const Shape& shape : shapes_) {
    const auto draw = shape.style == Style::Solid ? &Painter::fillPolygon : &Painter::outlinePolygon;
    (painter.*draw)(shape.corners, placement, shape.color.faded(opacity()));
  }
}

}  // namespace engine
