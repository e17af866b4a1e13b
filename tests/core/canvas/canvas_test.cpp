/*
 * Tests styles, the saved state of a canvas, its path and text output, and the glyph tables. Most
 * drawing goes to an SvgCanvas, whose body() returns the elements written so far, so that the
 * expected values are literal SVG. The last groups check that glyph pictures are reused and that
 * the glyph outlines stay within their boxes.
 */
#include <gmock/gmock.h>

#include <limits>

#include "tests/support/svg/svg_canvas.h"

namespace marlo {
namespace {

using test::SvgCanvas;
using testing::HasSubstr;

TEST(Style, HashesColourAndOpacity) {
  // Colour number 255 hashes like WHITE, and a lone "#" like opaque BLACK. Opacity 0 gives the
  // same hash as opacity 1: "#04749c" is the colour of QVXBLUE, and both rows expect 73908180.
  const std::pair<StyleContainer, int32_t> cases[] = {
      {{BLACK, 1}, 0},
      {{BLACK, 0.5f}, 127},
      {{WHITE, 1}, -50070271},
      {{static_cast<CANVAS_COLOR>(255), 1}, -50070271},
      {{ORANGE, 1}, -57613171},
      {{QVXBLUE, 1}, 73908180},
      {{"#04749c", 0}, 73908180},
      {{"#", 1}, 0},
  };
  for (const auto& [style, hash] : cases) EXPECT_EQ(style.get_hash(), hash) << style.getColor();

  float red, green, blue;
  StyleContainer(QVXBLUE, 1).getColor(red, green, blue);
  EXPECT_THAT((std::vector{red, green, blue}), testing::ElementsAre(4 / 255.f, 116 / 255.f, 156 / 255.f));
}

TEST(Style, OfAGradientTakesItsFirstStop) {
  const auto gradient = std::make_shared<Gradient>(1, 2, 3);
  // The style takes its colour at construction, when the gradient has no stops, but it shares the
  // gradient itself. It therefore sees both later stops while its colour stays empty.
  const StyleContainer early(gradient);
  gradient->addColor(1, "#222222");
  gradient->addColor(0, "#111111");
  EXPECT_EQ(early.getColor(), "");
  EXPECT_EQ(early.getGradient()->getStops().size(), 2u);
  // The first stop is the one added first, not the one with the smallest offset.
  EXPECT_EQ(StyleContainer(gradient).getColor(), "#222222");
}

TEST(Canvas, KeepsOneSavedStateUntilReset) {
  SvgCanvas canvas;
  for (const CANVAS_COLOR color : {RED, GREEN}) {
    canvas.setColor(color);
    // The second save replaces the first. With a stack, the second restore below would bring back
    // RED.
    canvas.save();
  }
  canvas.setColor(BLUE);
  canvas.setLineWidth(4);
  canvas.restore();
  canvas.restore();
  // The number just past the palette is ignored, so the fill stays green.
  canvas.setColor(static_cast<CANVAS_COLOR>(kPaletteSize));
  EXPECT_EQ(canvas.getFillStyle().getColor(), MARLO_GREEN_COLOR);
  EXPECT_EQ(canvas.getLineWidth(), 1);

  canvas.fillRect(1, 2, 3, 4);
  canvas.reset();
  // After a reset there is no saved green to return to, and the colour stays black.
  canvas.restore();
  EXPECT_EQ(canvas.getStrokeStyle().getColor(), MARLO_BLACK_COLOR);
  EXPECT_EQ(canvas.body(), "");
}

TEST(Canvas, MeasuresCharactersRatherThanBytes) {
  // The text has five characters in seven bytes, and 45 makes 9 for each character.
  EXPECT_FLOAT_EQ(AbstractCanvas::measureText("Grüße", 20), 45);
}

TEST(Canvas, DisplaysThePathsOfAnSvgTextHoweverItIsCut) {
  // Numbers are separated by blanks, so "10,7" reads as 10 and the stray "x" as 0. Scaled by 2,
  // they become the point 20 0.
  const std::string svg =
      R"(<path fill="#ff0000" d="M 0 0 L 10,7 x L 10 10 Z"/> <path fill="#00ff00" d="M 1 1 C 1 2 3 4 5 6"/>)";
  SvgCanvas canvas;
  canvas.displaySVG(svg, 2);
  EXPECT_EQ(canvas.body(),
            "<path d=\"M0 0L20 0L20 20Z\" fill=\"#ff0000\"/>\n<path d=\"M2 2C2 4 6 8 10 12Z\" "
            "fill=\"#00ff00\"/>\n");
  // The cuts fall inside tags, attributes and numbers. Reading must end without a crash for each
  // of them, and the output is not compared.
  for (size_t length = 0; length < svg.size(); ++length) canvas.displaySVG(svg.substr(0, length), 1);
}

TEST(Canvas, StrokesOutlinesWithAnOddWidthAndSkipsUnknownCommands) {
  // Kinds 4 and 0 are unknown and leave no trace. The points are scaled and then shifted: 10 + 1 *
  // 2.5 = 12.5 and 20 + 4 * 2.5 = 30.
  const PathCommand outline[] = {{1, 1, 1}, {4, 9, 9}, {0, 9, 9}, {2, 2, 4}};
  SvgCanvas canvas;
  canvas.strokePaths(outline, 10, 20, 2.5f);
  EXPECT_THAT(canvas.body(),
              testing::AllOf(HasSubstr("M12.5 22.5L15 30\""), HasSubstr("stroke-width=\"3\"")));
  EXPECT_EQ(canvas.getLineWidth(), 1);
}

TEST(GlyphCache, KeepsOnePictureForEachGlyphColourAndScale) {
  SvgCanvas canvas;
  canvas.drawClefAlto(1, 0, 1);
  // The tenor clef uses the picture of the alto clef, g1, placed 8.5 higher. A new scale or a new
  // colour makes a new picture.
  canvas.drawClefTenor(2, 0, 1);
  canvas.drawClefAlto(3, 0, 6);
  canvas.setColor(RED);
  canvas.drawClefAlto(4, 0, 1);
  EXPECT_EQ(canvas.body(),
            "<use href=\"#g1\" x=\"1\" y=\"0\"/>\n<use href=\"#g1\" x=\"2\" y=\"-8.5\"/>\n"
            "<use href=\"#g2\" x=\"3\" y=\"0\"/>\n<use href=\"#g3\" x=\"4\" y=\"0\"/>\n");
}

TEST(Glyphs, EveryIdHasAnOutlineWithinItsBox) {
  constexpr int kUnused = 48;
  constexpr float kSlack = 0.25f;
  for (int id = 0; id < kGlyphCount; ++id) {
    if (id == kUnused) continue;
    SCOPED_TRACE(id);
    const Glyph& glyph = glyphOf(static_cast<ElementId>(id));
    // This stops the test before outline[0] is read from an empty outline.
    ASSERT_GE(glyph.outline.size(), 3u);
    EXPECT_EQ(glyph.outline[0].kind, PathCommand::kMove);
    for (const PathCommand& step : glyph.outline) {
      const bool curve = step.kind == PathCommand::kCurve;
      // Only the point where a step ends is checked, because the control points of a curve may lie
      // outside the shape.
      const float x = curve ? step.x3 : step.x1, y = curve ? step.y3 : step.y1;
      EXPECT_TRUE(x > -kSlack && x < glyph.size.width + kSlack && y > -kSlack &&
                  y < glyph.size.height + kSlack)
          << x << ' ' << y;
    }
  }
  // An id just past the table gives an empty outline instead of reading beyond the end.
  EXPECT_TRUE(glyphOf(static_cast<ElementId>(kGlyphCount)).outline.empty());
}

TEST(SvgCanvas, WritesShortNumbersAndValidText) {
  SvgCanvas canvas;
  canvas.fillText("a<&\x01é\xff", -0.004f, -12.05f);
  // The negative width is turned round: the rectangle runs from 0.996 to 1.996, so x is written as
  // 1 and the width as 1.
  canvas.fillRect(1.996f, std::numeric_limits<float>::infinity(), -1, 0.5f);
  EXPECT_EQ(canvas.body(),
            "<text x=\"0\" y=\"-12.05\" font-size=\"10\">a&lt;&amp;?é?</text>\n"
            "<rect x=\"1\" y=\"NaN\" width=\"1\" height=\"0.5\"/>\n");
}

}  // namespace
}  // namespace marlo
