/*
 * Turns the notation engine's drawing calls into shapes on one draw node, with y flipped on the
 * way. Path calls only collect points, until `fill` or `stroke` takes them all as one polygon. The
 * colour is read when a shape is added, so `setFillStyle` affects later shapes only.
 */
#include "game/canvas/canvas.h"

#include <cmath>
#include <utility>

#include "platform/engine/nodes/sprite.h"

namespace marlo {
namespace {

using Style = engine::DrawNode::Style;

constexpr int kDiscSegments = 30;
constexpr int kPictureTag = 1;

// Rounds to the nearest: 0.5 gives 127.5 and so 128. A component outside 0 to 1 would wrap in the
// cast.
uint8_t toByte(float component) { return static_cast<uint8_t>(std::lround(component * 255)); }

}  // namespace

Canvas::Canvas(uint32_t width, uint32_t height, std::string id) : BlankCanvas(width, height, std::move(id)) {}

void Canvas::reset() {
  drawNode_->clear();
  // Pictures are child nodes, which are removed separately from the drawn shapes.
  drawNode_->removeChildren();
}

void Canvas::setFillStyle(const StyleContainer& style) {
  AbstractCanvas::setFillStyle(style);
  float red = 0;
  float green = 0;
  float blue = 0;
  style.getColor(red, green, blue);
  color_ = {toByte(red), toByte(green), toByte(blue), 255};
}

void Canvas::drawImg(const std::string& name, float x, float y, float scale) {
  drawNode_->add<engine::Sprite>(flipped(x, y), 0, name, scale).setTag(kPictureTag);
}

void Canvas::disque(float x, float y, float radius) {
  drawNode_->addDisc(flipped(x, y), radius, kDiscSegments, color_);
}

void Canvas::fillRect(float x, float y, float width, float height) {
  // The flip swaps top and bottom: on a canvas 100 high, a rectangle at y 10 with height 20 runs
  // from 90 down to 70.
  drawNode_->addRectangle(flipped(x, y), flipped(x + width, y + height), Style::Solid, color_);
}

void Canvas::strokeRect(float x, float y, float width, float height) {
  drawNode_->addRectangle(flipped(x, y), flipped(x + width, y + height), Style::Outline, color_);
}

void Canvas::bezierCurveTo(float /*x1*/, float /*y1*/, float /*x2*/, float /*y2*/, float x, float y) {
  // Without a point before it the curve has no start, and is dropped.
  if (!path_.empty()) lineTo(x, y);
}

void Canvas::fill() { drawPath(Style::Solid); }

void Canvas::stroke() { drawPath(Style::Outline); }

void Canvas::getPathToVector(std::vector<engine::Point>& points) {
  points.insert(points.end(), path_.begin(), path_.end());
  path_.clear();
}

// Uses up the path, so a `stroke` straight after a `fill` has no points left to draw.
void Canvas::drawPath(Style style) {
  std::vector<engine::Point> corners;
  getPathToVector(corners);
  drawNode_->addPolygon(std::move(corners), style, color_);
}

}  // namespace marlo
