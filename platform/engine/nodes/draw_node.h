#pragma once

#include <vector>

#include "platform/engine/nodes/node.h"

namespace engine {

/// Shapes that pile up until they are cleared. Children are drawn over them.
class DrawNode : public Node {
 public:
  enum class Style { Solid, Outline };

  /// Every shape is a closed polygon, which may be concave or cross itself.
  struct Shape {
    std::vector<Point> corners;
    Style style;
    Color color;
  };

  void addPolygon(std::vector<Point> corners, Style style, Color color);
  void addRectangle(Point corner, Point opposite, Style style, Color color);
  void addDisc(Point centre, float radius, int segments, Color color);
  void clear() { shapes_.clear(); }

  const std::vector<Shape>& shapes() const { return shapes_; }

 protected:
  void paint(Painter& painter, const Placement& placement) const override;

 private:
  std::vector<Shape> shapes_;
};

}  // namespace engine
