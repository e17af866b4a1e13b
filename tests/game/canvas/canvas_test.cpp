/*
 * Checks how canvas calls become shapes and sprites on the engine's draw node. The canvas counts y
 * downwards and the node upwards, so on a height of 100 each expected y is 100 minus the one
 * passed in. The tests draw, then read the node's shapes or children.
 */
#include "game/canvas/canvas.h"

#include <gmock/gmock.h>

#include "platform/engine/nodes/sprite.h"

namespace marlo {
namespace {

using engine::Point;
using testing::ElementsAre;
using Style = engine::DrawNode::Style;

class GameCanvas : public testing::Test {
 protected:
  Canvas canvas{200, 100, ""};
  // A reference to the node's own list, so it follows later drawing and resets.
  const std::vector<engine::DrawNode::Shape>& shapes = canvas.drawNode()->shapes();
};

TEST_F(GameCanvas, ShapesAreFlippedAndTakeTheFillColourAtFullOpacity) {
  canvas.setFillStyle({"#00a4fd", 0.3f});
  canvas.setStrokeStyle({"#ff0000", 1});
  // The top edge 20 becomes 80 and the bottom edge 60 becomes 40. Outlines take the fill colour
  // too, and the opacity 0.3 is ignored.
  canvas.fillRect(10, 20, 30, 40);
  canvas.strokeRect(10, 20, 30, 40);
  canvas.disque(50, 10, 5);
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_THAT(shapes[0].corners, ElementsAre(Point(10, 80), Point(40, 80), Point(40, 40), Point(10, 40)));
  EXPECT_EQ(shapes[0].style, Style::Solid);
  EXPECT_EQ(shapes[1].corners, shapes[0].corners);
  EXPECT_EQ(shapes[1].style, Style::Outline);
  EXPECT_EQ(shapes[2].corners.size(), 30u);
  EXPECT_EQ(shapes[2].corners[0], Point(55, 90));
  for (const auto& shape : shapes) EXPECT_EQ(shape.color, (engine::Color{0x00, 0xa4, 0xfd, 255}));
}

TEST_F(GameCanvas, EverythingSinceTheLastFillIsOnePolygonThroughTheEndPoints) {
  // This curve has no point before it and adds no corner, while the line to (0, 0) outlives
  // beginPath.
  canvas.bezierCurveTo(1, 1, 2, 2, 3, 3);
  canvas.lineTo(0, 0);
  canvas.beginPath();
  canvas.moveTo(10, 0);
  canvas.bezierCurveTo(1, 1, 2, 2, 10, 10);
  canvas.fill();
  // The first fill used up the points, so this one and the stroke add no shape.
  canvas.fill();
  canvas.stroke();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_THAT(shapes[0].corners, ElementsAre(Point(0, 100), Point(10, 100), Point(10, 90)));
}

TEST_F(GameCanvas, ResetRemovesPicturesAndShapesButKeepsTheStyle) {
  canvas.setFillStyle({"#00a4fd", 1});
  canvas.fillRect(0, 0, 1, 1);
  canvas.drawImg("fish.png", 30, 25, 0.7f);
  const auto& fish = dynamic_cast<engine::Sprite&>(*canvas.drawNode()->children().at(0));
  EXPECT_EQ(fish.picture(), "fish.png");
  EXPECT_EQ(fish.position(), Point(30, 75));
  EXPECT_EQ(fish.scale(), 0.7f);

  canvas.reset();
  EXPECT_TRUE(shapes.empty());
  EXPECT_TRUE(canvas.drawNode()->children().empty());
  EXPECT_EQ(canvas.getFillStyle().getColor(), "#00a4fd");
}

}  // namespace
}  // namespace marlo
