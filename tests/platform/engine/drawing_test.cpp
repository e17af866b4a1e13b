/*
 * Draws nodes on a headless screen and compares single pixels, then checks bitmap scaling and
 * viewport arithmetic without a screen. The sample points lie just inside or outside an edge, so a
 * wrong order, anchor or offset changes a colour. Positions count upwards from the bottom left.
 */
#include "platform/engine/nodes/draw_node.h"
#include "tests/platform/engine/stage.h"
#include "tests/support/engine/device_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using DrawingTest = Stage;

TEST_F(DrawingTest, SpritesFollowZOrderThenArrivalAndTheirAnchor) {
  layer->add<Sprite>({100, 100}, 2, "red.png");
  layer->add<Sprite>({150, 100}, 1, "blue.png");
  layer->add<Sprite>({220, 100}, 1, "red.png");
  layer->add<Sprite>({0, 500}, 0, "blue.png", 0.5).setAnchor({0, 0});
  // The first red covers x 50 to 150 and wins at 120 by its z; at 190 blue and the second red
  // share z 1, so the later one wins. The half-size blue covers 50 x 20 from its corner, hence the
  // white at x 50 and y 520.
  EXPECT_THAT(
      screen.colorsAt({{120, 100}, {160, 100}, {190, 100}, {120, 125}, {49, 519}, {50, 519}, {49, 520}}),
      ElementsAre(kRed, kBlue, kRed, kWhite, kBlue, kWhite, kWhite));
}

TEST_F(DrawingTest, AConcavePolygonLeavesItsNotchOpen) {
  DrawNode& shapes = layer->add<DrawNode>({100, 100}, 0);
  shapes.addPolygon({{0, 0}, {90, 0}, {90, 90}, {60, 90}, {60, 30}, {30, 30}, {30, 90}, {0, 90}},
                    DrawNode::Style::Solid, kRed);
  shapes.addDisc({200, 0}, 20, 30, kBlue);
  // Relative to the node, (45, 70) lies in the notch and (45, 15) in the bar below it. Disc
  // offsets (12, 12) and (17, 17) are 17 and 24 from the centre, either side of radius 20.
  EXPECT_THAT(screen.colorsAt({{115, 170}, {145, 170}, {175, 170}, {145, 115}, {312, 112}, {317, 117}}),
              ElementsAre(kRed, kWhite, kRed, kRed, kBlue, kWhite));
}

TEST_F(DrawingTest, LabelsWrapBetweenWordsAndCastTheirShadowBehind) {
  const Size oneLine = Label("one two", font).size();
  // One unit wider than "one two", so a third word never fits; the empty line between the breaks
  // still counts as a line.
  const Label wrapped("one two one two one\n\nend", font, {oneLine.width + 1, 0});
  EXPECT_THAT(wrapped.lines(), ElementsAre("one two", "one two", "one", "", "end"));
  EXPECT_EQ(wrapped.size().height, 5 * oneLine.height);

  Label& letter = layer->add<Label>({200, 300}, 0, "I", Font{"font", 200});
  letter.setColor(kRed);
  letter.setShadow(kBlue, {10, 0});
  EXPECT_THAT(screen.colorsAt({{200, 300}, {219, 300}, {170, 300}}), ElementsAre(kRed, kBlue, kWhite));
}

TEST_F(DrawingTest, MissingAssetsAreReportedOnceAndDrawNothing) {
  const test::DeviceLog log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(layer->add<Sprite>({5, 5}, 0, "none.png").size(), Size());
    // A picture is no font, so this fails to load too.
    layer->add<Label>({5, 5}, 0, "text", Font{"red.png", 20});
    screen.step(1, 60);
    EXPECT_THAT(screen.colorsAt({{5, 5}}), ElementsAre(kWhite));
  }
  EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr("none.png"), testing::HasSubstr("red.png")));
}

TEST(Bitmap, ShrinkingAveragesAndClearPixelsLendNoColour) {
  Bitmap stripes{70, 70, {}};
  // A checkerboard of opaque red and fully transparent green: averages must have about half of 255
  // as alpha and no trace of green.
  for (int i = 0; i < 70 * 70; ++i) stripes.pixels.push_back((i + i / 70) % 2 ? kRed : Color{0, 255, 0, 0});
  const Bitmap small = stripes.shrunk(23, 17);
  ASSERT_EQ(small.pixels.size(), 23u * 17);
  for (const Color pixel : small.pixels) {
    ASSERT_EQ(pixel.faded(0), kRed.faded(0));
    ASSERT_NEAR(pixel.alpha, 128, 4);
  }
}

TEST(Viewport, KeepsTheAspectAndMapsPixelsBack) {
  const Viewport wide({1000, 300}, {400, 600});
  // Scale 0.5 leaves bars of 400 on both sides, so window x 450 is 50 pixels in, or 100 design
  // units; the window's y runs downwards.
  EXPECT_EQ(wide.size, Size(200, 300));
  EXPECT_EQ(wide.fromWindow({450, 0}), Point(100, 600));
  EXPECT_EQ(wide.toPixels({100, 600}), Point(50, 0));

  // Scaling by width gives a height of 971.4; the full 972 is used, leaving no sliver.
  EXPECT_EQ(Viewport({667, 972}, {1536, 2237}).size, Size(667, 972));

  Director phone(Size(1080, 1920));
  phone.setDesignSize({1536, 2237});
  // The design height stays whole and the width is cut: 2237 * 1080 / 1920 = 1258.
  EXPECT_EQ(phone.visibleSize(), Size(1258, 2237));
}

}  // namespace
}  // namespace engine
