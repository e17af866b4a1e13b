#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/canvas/blank_canvas.h"
#include "platform/engine/nodes/draw_node.h"

namespace marlo {

/// The notation engine's canvas on a draw node of the game engine. It keeps what the game needs:
/// polygons, rectangles, discs and pictures, all in the fill colour. It draws no text, and neither
/// transforms, clips nor caches.
class Canvas : public BlankCanvas {
 public:
  Canvas(uint32_t width, uint32_t height, std::string id);

  /// For the host to add to its scene, where it may outlive the canvas.
  const std::shared_ptr<engine::DrawNode>& drawNode() const { return drawNode_; }

  std::string getCanvasId() const override { return "0"; }

  /// Removes the shapes and pictures, and leaves the styles as they are.
  void reset() override;

  /// Only the colour is applied, not the opacity or a gradient.
  void setFillStyle(const StyleContainer& style) override;

  void drawImg(const std::string& name, float x, float y, float scale) override;
  void disque(float x, float y, float radius) override;
  void fillRect(float x, float y, float width, float height) override;
  void strokeRect(float x, float y, float width, float height) override;

  // All points since the last `fill` or `stroke` make one polygon; a curve is an edge to its end.

  void moveTo(float x, float y) override { path_.push_back(flipped(x, y)); }
  void lineTo(float x, float y) override { path_.push_back(flipped(x, y)); }
  void bezierCurveTo(float x1, float y1, float x2, float y2, float x, float y) override;
  void fill() override;
  void stroke() override;

  /// Moves the path's points, in the game engine's coordinates, to the end of `points`.
  void getPathToVector(std::vector<engine::Point>& points);

  void setFont(const Font& /*font*/) override {}

 private:
  /// The notation engine's y grows downward, the game engine's upward.
  engine::Point flipped(float x, float y) const { return {x, static_cast<float>(getHeight()) - y}; }

  void drawPath(engine::DrawNode::Style style);

  engine::Color color_ = engine::kBlack;
  std::shared_ptr<engine::DrawNode> drawNode_ = std::make_shared<engine::DrawNode>();
  std::vector<engine::Point> path_;
};

}  // namespace marlo
