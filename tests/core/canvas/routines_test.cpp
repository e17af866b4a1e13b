/*
 * Tests the drawing routines that a canvas inherits by recording the basic calls they end in.
 * Recorder overrides those basic operations and turns them into short strings, and callsOf runs
 * one drawing on a fresh Recorder and returns the strings in order. The tests compare them with
 * literal expectations, either in full or as a subset. Other tests cover warnings for input that
 * cannot be drawn, and the layout of chord and piano diagrams.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/canvas/blank_canvas.h"
#include "tests/support/log_capture.h"
#include "tests/support/svg/svg_text.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Calls = std::vector<std::string>;

/// Notes glyphs, rectangles, texts, discs and the corners of paths.
class Recorder : public BlankCanvas {
 public:
  // The glyph's number and place are enough to recognise it, so the outline, the size and the last
  // argument are left out of the note.
  void drawWithCache(Outline, const GlyphSize&, float x, float y, ElementId id, float) override {
    note("glyph ", static_cast<int>(id), ' ', x, ' ', y);
  }
  void fillRect(float x, float y, float width, float height) override {
    note("rect ", x, ' ', y, ' ', width, ' ', height);
  }
  using BlankCanvas::fillText;
  void fillText(const std::string& text, float x, float y) override { note(text, ' ', x, ' ', y); }
  void disque(float x, float y, float) override { note("disc ", x, ' ', y, ' ', getFillStyle().getColor()); }
  // Circles are swallowed, so a routine that draws one shows no entry for it.
  void cercle(float, float, float) override {}
  // Only this clears the path. Filling and stroking leave it in place, so a routine that does both
  // notes the same path twice.
  void beginPath() override { path_.clear(); }
  void moveTo(float x, float y) override { test::append(path_, " M", x, ',', y); }
  void lineTo(float x, float y) override { test::append(path_, " L", x, ',', y); }
  // The second control point is dropped and shows as the two dots between the first control point
  // and the end.
  void bezierCurveTo(float x1, float y1, float, float, float x, float y) override {
    test::append(path_, " C", x1, ',', y1, "..", x, ',', y);
  }
  void fill() override { note("fill", path_); }
  void stroke() override { note("stroke", path_); }

  Calls calls;

 private:
  template <typename... Pieces>
  void note(const Pieces&... pieces) {
    // emplace_back returns the new empty string, and the pieces are appended to it in place.
    test::append(calls.emplace_back(), pieces...);
  }

  std::string path_;
};

// Besides collecting the calls, this checks that a routine puts the line width and the line cap
// back to their defaults. A routine that forgets to do so fails wherever it is tested through this
// helper.
Calls callsOf(const std::function<void(Recorder&)>& draw) {
  Recorder canvas;
  draw(canvas);
  EXPECT_EQ(canvas.getLineWidth(), 1);
  EXPECT_EQ(canvas.getLineCap(), LineCap::Butt);
  return canvas.calls;
}

TEST(Routines, DrawTheirFigures) {
  using C = Recorder&;
  // Several rows make two or more calls but expect the output of fewer, because some calls must
  // draw nothing: a tab or time number of 10, a wedge whose ends are both at 5, an arpeggio at
  // scale 0. Curves are easiest to check by hand. The ellipse at 10,20 with radii 3 and 2 runs
  // from y 18 to 22, with control points 4 to the side, as a cubic curve reaches three quarters of
  // that distance. The slur given from 30,4 to 0,0 is drawn from its left end.
  const std::pair<std::function<void(Recorder&)>, Calls> cases[] = {
      {[](C c) { c.drawClefTransposition(10, 0, 2, 15); }, {"glyph 9 10 0", "glyph 13 18 0"}},
      {[](C c) { c.drawTabN(1, 10, 0, 2), c.drawTabN(10, 0, 0, 1), c.drawTimeN(10, 0, 0, 1); },
       {"glyph 74 12 0"}},
      {[](C c) { c.drawDynamics("sfz", 0, 0, 1); }, {"glyph 72 0 3", "glyph 67 3.55 0", "glyph 71 16.66 3"}},
      {[](C c) { c.drawArpeggio(10, 0, 26.4f, true, true, 1); },
       {"glyph 37 8 1.5", "glyph 39 10 7.8", "glyph 38 8.5 15.6"}},
      {[](C c) { c.drawArpeggio(0, 0, 7, true, true, 1), c.drawArpeggio(0, 0, 70, true, true, 0); }, {}},
      {[](C c) { c.drawStaffExtender(10, 0, -2, 1, 1), c.drawStaffExtender(10, 0, 1, 1, 2); },
       {"rect 8 7 14 1", "rect 8 0 14 1", "rect 8 98 14 1"}},
      {[](C c) { c.drawRestWhole(10, 0, true, 2); }, {"stroke M2,42.5 L38,42.5", "rect 10 42.5 22 9"}},
      {[](C c) { c.drawWedge(false, 0, 30, 0, 1), c.drawWedge(true, 5, 5, 0, 1); },
       {"stroke M0,14 L30,7 L0,0"}},
      {[](C c) { c.drawTie(30, 0, 0, 2), c.drawSlur(30, 4, 0, 0, true, 1); },
       {"stroke M0,15 C9,25..42,15", "stroke M0,0 C9,-12.5..30,4"}},
      {[](C c) { c.drawTopTremolo(0, 0, 1, 1); }, {"fill M-5,-3 L5,-6 L5,-10 L-5,-7"}},
      {[](C c) { c.drawBottomBeam(0, 0, 10, 2, 1, 5); },
       {"fill M0.5,21.57 L10.5,23.57 L10.5,26.57 L0.5,24.57"}},
      {[](C c) { c.drawBottomTuplet(0, 0, 36, 18, 3, 1); },
       {"stroke M0.5,4 L0.5,9 L10.5,14 M36.5,22 L36.5,27 L26.5,22", "glyph 76 15 13"}},
      {[](C c) { c.drawTopTuplet(0, 0, 0, 9, 3, 1), c.drawBottomTuplet(0, 0, 15, 0, 3, 1); },
       {"glyph 76 6 -13"}},
      {[](C c) { c.drawAlternative(0.6f, 20.2f, 0, 2, false, true, 1); },
       {"rect 1 0 20 1", "rect 20 0 1 10", "2. 3.6 10"}},
      {[](C c) { c.drawLetRing(0, 29, 0, true, 1); }, {"let ring -10 7", "stroke M29,0 L29,7"}},
      {[](C c) { c.drawPalmMute(0, 28, 0, false, 1); },
       {"P.M. -10 7", "stroke M15,3.5 L19,3.5 M23,3.5 L27,3.5"}},
      {[](C c) { c.drawBendUp(0, 0, 4, 20, 1); },
       {"stroke M0,0 M0,5 C0,5..20,-15", "fill M19.5,-18.01 L16.5,-11.99 L23.5,-11.99 L20,-18.01",
        "full -3.4 -20"}},
      {[](C c) { c.drawBendDown(0, 0, 2, 20, 1); },
       {"stroke M0,0 M0,-18 C0,-18..20,0", "fill M20,3.01 L16.5,-3.01 L23.5,-3.01 L20,3.01", "0.5 2.45 -20"}},
      {[](C c) { c.drawSlurTab(40, 0, 0, false, 2); }, {"stroke M0,24 C10,34..40,24", "P 14 26"}},
      {[](C c) { c.drawTabLeftBracket(0, 0, 2); },
       {"stroke M4.98,0 C1.12,4.16..4.98,18.88 C0,14.72..4.98,0"}},
      {[](C c) { c.fillEllipse(10, 20, 3, 2, 0); }, {"fill M10,18 C14,18..10,22 C6,22..10,18"}},
      {[](C c) { c.openMenu("Menu", 0, 100, 100, 50, 2); },
       {"stroke M150,50 L190,90 M150,90 L190,50", "rect 0 100 200 1", "Menu 60.4 90"}},
      {[](C c) { c.drawWhiteNote(0, 0, 4, 12, 60, 6, 36); }, {"fill M0,60 L0,36 L3,36 L3,0 L12,0 L12,60"}},
  };
  for (const auto& [draw, expected] : cases) EXPECT_EQ(callsOf(draw), expected);
}

TEST(Routines, WarnOfWhatTheyCannotDrawAndGoOn) {
  test::LogCapture log;
  // The unknown letter takes up no room: the f is drawn at 0, where the text begins.
  EXPECT_EQ(callsOf([](Recorder& c) { c.drawDynamics("xf", 0, 0, 1); }), Calls{"glyph 67 0 0"});
  // The number of lines is capped at 30, and the warning quotes the 45 that was asked for.
  EXPECT_EQ(callsOf([](Recorder& c) { c.drawStaffExtender(0, 0, 45, 1, 1); }).size(), 30u);
  EXPECT_THAT(callsOf([](Recorder& c) {
                // A fret of -3 is reported, and the next string still gets its open mark.
                c.drawChordDiagram({-3, 0}, {}, 0, 0, 1);
              }),
              IsSupersetOf({"o 22 11"}));
  // The starting values must not survive. A height of 19.34, below the 99 passed in, shows that it
  // is replaced and not merely raised.
  float width = 9, height = 99;
  AbstractCanvas::calculDimensionDynamics("sf?z", width, height);
  EXPECT_FLOAT_EQ(width, 31.21f);
  EXPECT_FLOAT_EQ(height, 19.34f);
  EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("dynamic : x"), HasSubstr("nbrStaffExtender : 45"),
                                          testing::EndsWith("-3"), HasSubstr("dynamic : ?")));
}

TEST(Diagrams, OpenChordHasANutAndColouredFingers) {
  const Calls calls = callsOf([](Recorder& c) {
    // Strings lie 13 apart from x 13, and rows are 20 high from y 15. The second string at fret 3
    // thus has its disc at 13 + 13 = 26 and 15 + 2.5 * 20 = 65. The finger list is shorter than
    // the fret list, so the string at fret 1 has no finger and gets the grey disc.
    c.drawChordDiagram({-1, 3, 2, 0, 1, 0}, {-1, 3, 2}, 0, 0, 1);
  });
  EXPECT_THAT(calls, IsSupersetOf({"rect 13 15 65 2", "x 10 11", "disc 26 65 #00ff00", "disc 39 45 #0000ff",
                                   "o 48 11", "disc 65 25 #777777"}));
}

TEST(Diagrams, BarreChordIsShiftedAndCoversItsStrings) {
  const Calls calls = callsOf([](Recorder& c) {
    // The lowest fret, 5, becomes the first row and is written beside the diagram. Finger 1 lies
    // across all six strings, from x 13 to 78, so just the three higher frets get discs.
    c.drawChordDiagram({5, 7, 7, 6, 5, 5}, {1, 3, 4, 2, 1, 1}, 0, 0, 1);
  });
  EXPECT_THAT(calls, IsSupersetOf({"5 2 33", "fill M13,20 L78,20 L13,30"}));
  EXPECT_THAT(calls, testing::Contains(testing::StartsWith("disc")).Times(3));
}

TEST(Diagrams, FourStringsLieWiderApartAndAWideSpanGetsFiveRows) {
  // Frets 1 to 5 need five rows, which are 15 high instead of 20, so fret 5 is centred at 15 + 4.5
  // * 15 = 82.5. The strings are 18 apart instead of 13, which puts the second at 36 and the last
  // at 72.
  const Calls calls = callsOf([](Recorder& c) { c.drawChordDiagram({1, 5, 0, 0}, {}, 0, 0, 1); });
  EXPECT_THAT(calls, IsSupersetOf({"rect 72 15 1 76", "disc 36 82.5 #777777"}));
}

TEST(Diagrams, PianoMarksTheKeysThatItHas) {
  // Key 200 lies outside the keyboard and is skipped, so the last two calls belong to keys 1 and
  // 12.
  const Calls calls = callsOf([](Recorder& c) { c.drawPianoDiagram({1, 200, 12}, 0, 0, 1); });
  // Two octaves have 14 white keys, each 12 wide, which makes 168.
  EXPECT_EQ(calls.front(), "rect 16 0 168 60");
  // Key 12 is the eighth white key and starts at 16 + 7 * 12 = 100. Its outline steps back to 109
  // down to y 36, to leave room for the black key on its right.
  EXPECT_THAT(Calls(calls.end() - 2, calls.end()),
              ElementsAre("rect 25 0 6 36", "fill M100,60 L100,0 L109,0 L109,36 L112,36 L112,60"));
}

}  // namespace
}  // namespace marlo
