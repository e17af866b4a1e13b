/*
 * Checks how music is broken into lines, spaced and drawn, and how points of the view translate to
 * ticks and back. Some tests compare whole pictures with reference files, others use small scores
 * whose widths and heights can be stated as numbers. Layout comes before drawing: changed options
 * take effect through page.draw() or prepareDrawing, while drawLines and drawLine work on lines
 * that already exist.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/elements/bar.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tests/core/view/page.h"
#include "tests/support/log_capture.h"
#include "tests/support/repeated.h"

namespace marlo {
namespace {

using test::Page;
using test::repeated;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Each bar lasts one whole note and has four chords, so tickAt(n) is the start of bar n, counted
// from 0, and its first chord has index 4 * n.
const std::string kTwelveBars = "{ " + repeated("g'4 a' c'' d'' ", 12) + "}";

int count(const Page& page, const std::string& text) {
  int found = 0;
  for (size_t at = 0; (at = page.canvas->body().find(text, at)) != std::string::npos; ++at) ++found;
  return found;
}

struct Reference {
  std::string name;
  std::string mode;
  DisplayMode display;

  std::string path(const std::string& ending) const { return REFERENCE_FOLDER "/" + name + ending; }
};

const Reference kReferences[] = {
    {"song", "staff", DisplayMode::StaffOnly},
    {"piano", "staff", DisplayMode::StaffOnly},
    {"guitar", "tab", DisplayMode::TablatureOnly},
    {"guitar", "both", DisplayMode::StaffAndTablature},
};

TEST(Rendering, MatchesTheReferences) {
  for (const Reference& reference : kReferences) {
    const auto song = convert_from_lily(read_whole_file(reference.path(".ly")), "", 0);
    // The same source serves several display modes: guitar.ly is compared with guitar.tab.svg and
    // with guitar.both.svg.
    const std::string picture = reference.path("." + reference.mode + ".svg");
    EXPECT_TRUE(test::scoreSvg(song->parts.at(0), reference.display) == read_whole_file(picture))
        << picture << " differs. Run scripts/renew-references and look at the pictures.";
  }
}

TEST(Rendering, ASecondDrawingAndASecondLayoutEqualTheFirst) {
  for (const Reference& reference : kReferences) {
    Page page(read_whole_file(reference.path(".ly")), reference.display, 420);
    const std::string first = page.canvas->body();
    // Draws again without a new layout, then lays out afresh. Equal pictures show that neither
    // step leaves something behind that changes the next.
    page.canvas->reset();
    page.view.drawLines(page.canvas, nullptr, nullptr);
    EXPECT_TRUE(page.canvas->body() == first) << reference.name;
    page.draw();
    EXPECT_TRUE(page.canvas->body() == first) << reference.name;
  }
}

TEST(Rendering, NoScaleOrWidthGivesACoordinateThatIsNotANumber) {
  const test::LogCapture quiet;
  for (const Reference& reference : kReferences) {
    Page page(read_whole_file(reference.path(".ly")), reference.display);
    for (const int width : {790, 0, -10}) {
      for (const float scale : {0.f, 0.01f, 2.5f, 4e7f, -1.f, std::nanf("")}) {
        page.options->scale = scale;
        page.options->width = width;
        page.draw();
        EXPECT_THAT(page.canvas->svg(), Not(HasSubstr("NaN"))) << reference.name << " at " << scale;
        // Written as !(scale > 0) because every comparison with a NaN is false: scale <= 0 would
        // miss it, although it must give no lines either.
        EXPECT_EQ(page.view.getLines().empty(), !(scale > 0));
      }
    }
  }
}

TEST(Rendering, EachDrawingWritesAWarningAFewTimesThenHowManyItLeftOut) {
  constexpr size_t kMost = limits::kMaxLinesPerLogStatement;
  const test::LogCapture quiet;
  // So high an octave mark puts every note beyond the most ledger lines that are drawn. A bar on each line.
  Page page(R"({ \clef "treble^99" )" + repeated("c'16 ", 32) + "}", DisplayMode::StaffOnly, 100);
  ASSERT_EQ(page.view.getLines().size(), 2u);
  AbstractScoreManager manager(false);
  manager.add(page.song);
  struct Drawing {
    const char* name;
    std::function<void()> draw;
    size_t leftOut;
  };
  const Drawing drawings[] = {
      {"picture", [&] { page.draw(); }, 32 - kMost},
      {"all lines", [&] { page.view.drawLines(page.canvas, nullptr, nullptr); }, 32 - kMost},
      {"one line", [&] { page.view.drawLine(1, page.canvas, nullptr, nullptr); }, 16 - kMost},
      {"manager", [&] { manager.drawScore(); }, 32 - kMost},
  };
  // Each drawing counts afresh.
  for (const auto& [name, draw, leftOut] : drawings) {
    const test::LogCapture log;
    draw();
    std::vector<std::string> warnings = log.warnings();
    EXPECT_EQ(warnings.size(), kMost + 1) << name;
    // The steps below take the last and then the first of the remaining warnings, so they need at
    // least two.
    if (warnings.size() < 2) continue;
    const std::string count = warnings.back();
    warnings.pop_back();
    EXPECT_THAT(warnings, testing::Each(EndsWith(" nbrStaffExtender : 50"))) << name;
    // The closing line repeats the start of the warning that it stands for and adds the number
    // left out, so the expected text is built from the first warning.
    EXPECT_EQ(count, warnings.front().substr(0, warnings.front().rfind(" nbrStaffExtender")) + " left out " +
                         std::to_string(leftOut) + " more lines from here")
        << name;
  }
}

TEST(Layout, GapsFollowTheTimeBetweenTicks) {
  const std::string music = "c'4 c'64 c'64 r32 r16 r8 r2 }";
  const Page plain("{ " + music);
  const Page sung("{ \\tag #'texts \\markup { la } " + music);
  EXPECT_EQ(plain.view.getDimensions(0)->paddingRight, 12);
  EXPECT_EQ(plain.view.getDimensions(plain.tickAt(0.25))->paddingRight, 6);
  // One text at the start widens its own gap from 12 to 37, and also the gap of the sixty-fourth
  // at 0.25, from 6 to 9.
  EXPECT_EQ(sung.view.getDimensions(0)->paddingRight, 37);
  EXPECT_EQ(sung.view.getDimensions(sung.tickAt(0.25))->paddingRight, 9);
}

TEST(Layout, BreaksAtBarsAndJustifiesAllButTheLastLine) {
  Page page(kTwelveBars);
  ASSERT_EQ(page.view.getLines().size(), 2u);
  const Line& first = page.line(0);
  const Line& last = page.line(1);
  EXPECT_EQ(first.getHeight(), 110);
  EXPECT_EQ(first.getStaffLines()[0]->staffY, 20);
  EXPECT_EQ(first.getWidth(), 790);
  EXPECT_GT(first.stretch, 1);
  EXPECT_LT(last.getWidth(), 790);
  EXPECT_EQ(last.stretch, 1);
  // Bars last one whole note and count from 0, so the number of the second line's first bar is
  // also the place where the first line ends.
  EXPECT_EQ(first.lastTick, page.tickAt(last.barNumber));
  // Neighbouring lines share the tick at the break, so finding a tick in a line's set does not
  // mean that it belongs to that line alone.
  EXPECT_TRUE(first.ticks.contains(last.firstTick) && last.ticks.contains(first.lastTick));
  EXPECT_EQ(page.chords()[4 * last.barNumber]->getLineNumber(), 2u);

  page.options->singleLine = true;
  page.draw();
  ASSERT_EQ(page.view.getLines().size(), 1u);
  // With everything on one line the music is squeezed instead of broken, hence a stretch below 1.
  EXPECT_LT(page.line(0).stretch, 1);
}

TEST(Layout, ATimeChangeAtTheStartOfALineIsPrinted) {
  const Page steady("{ c''1 c''1 }", DisplayMode::StaffOnly, 100);
  const Page changing("{ c''1 \\time 3/4 c''2. }", DisplayMode::StaffOnly, 100);
  EXPECT_EQ(changing.line(1).marginLeft, steady.line(1).marginLeft + 24);
  // Both second lines have a single note head, a whole in one and a half in the other, so the
  // heads cancel out. The dot belongs to c''2.
  EXPECT_EQ(count(changing, "<use"), count(steady, "<use") + 3) << "two digits and a dot";
}

TEST(Layout, AnOpenVoltaGoesOnOverTheLineBreak) {
  const Page page("{ \\repeat volta 2 { c''1 } \\alternative { { d''1 d''1 d''1 } { e''1 } } }",
                  DisplayMode::StaffOnly, 60);
  // At this width each bar has its own line. The first ending spans three bars and prints its
  // label again on each line, while the second ending needs it once.
  EXPECT_EQ(count(page, ">1.<"), 3);
  EXPECT_EQ(count(page, ">2.<"), 1);
}

TEST(Layout, LinesMakeCanvasesOfTheirOwn) {
  Page page(kTwelveBars);
  page.options->absoluteY = false;
  page.options->marksCanvasId = "marks";
  page.options->canvasFactory = [](unsigned width, unsigned height, const std::string& id) {
    return std::make_shared<test::SvgCanvas>(width, height, id);
  };
  page.view.prepareDrawing(page.options);
  // No canvas is passed in, so the lines draw on those that the factory made for them.
  page.view.drawLines(nullptr, nullptr, nullptr);
  const Line& second = page.line(1);
  // On its own canvas a line starts at 0, and yOffset keeps its place in the whole view.
  // getLineOfY expects a y of the whole view: the first line is 110 high, so 110 is already the
  // second.
  EXPECT_EQ(second.yStart, 0);
  EXPECT_EQ(second.yOffset, 110);
  EXPECT_EQ(page.view.getLineOfY(110), &second);
  EXPECT_EQ(second.getMarksCanvas()->getCanvasId(), "marks");
  EXPECT_EQ(second.getCanvas()->getWidth(), second.getWidth() + 10u);
}

TEST(Positions, ThePointWhereATickWasDrawnGivesThatTickBack) {
  for (const Reference& reference : kReferences) {
    Page page(read_whole_file(reference.path(".ly")), reference.display, 500);
    page.view.drawLine(0, page.canvas, nullptr, nullptr);
    const Score& part = *page.view.score;
    for (const uint32_t expandTick : part.getExpandTicks()) {
      const uint32_t tick = part.getTickForExpandTick(expandTick);
      if (tick == part.getLastTick()) continue;
      const HightlightPosition at = page.view.getHighlightPos(expandTick);
      const uint32_t found = page.view.getExpandTickFromXY(at.x, at.y + at.height / 2);
      // Compares ticks rather than expand ticks, because a repeated bar is drawn once: several
      // expand ticks share one point, and only one of them can come back.
      EXPECT_EQ(part.getTickForExpandTick(found), tick) << reference.name;
      EXPECT_TRUE(at.barStartX <= at.x && at.x < at.barEndX) << reference.name << ' ' << tick;
    }
  }
}

TEST(Positions, ABarLineBeforeTheFirstNoteCostsNoBarItsPlace) {
  Page page(kTwelveBars);
  page.view.getMainStaff()->addDrawablePostInit(std::make_unique<EndMesure>(), 0);
  page.draw();
  for (const auto& line : page.view.getLines()) {
    // The added bar line at tick 0 has no music before it. The first tick of every line must still
    // get a bar whose right edge lies beyond the tick.
    const HightlightPosition at = page.view.getHighlightPos(line->firstTick);
    EXPECT_LT(at.x, at.barEndX) << line->lineNumber;
  }
}

TEST(Positions, TheCursorRunsToTheNextTickOrToTheEndOfItsColumn) {
  const Page page(kTwelveBars);
  const auto chords = page.chords();
  HighLightPositionSmooth cursor;
  page.view.getHighlightSmoothPos(0, page.tickAt(0.25), cursor);
  EXPECT_TRUE(cursor.valid);
  // Halfway in time is halfway between the two chords as drawn.
  EXPECT_EQ(cursor.getX(0.5f), (chords[0]->drawn.x + chords[1]->drawn.x) / 2);

  const uint32_t lineEnd = page.line(0).lastTick;
  page.view.getHighlightSmoothPos(lineEnd - page.tickAt(0.25), lineEnd, cursor);
  // The tick after this one is drawn on the next line, so the cursor cannot run towards it and
  // stops 21 to the right of where it starts.
  EXPECT_EQ(cursor.x2 - cursor.x1, 9 + 12);
  page.view.getHighlightSmoothPos(0, page.tickAt(99), cursor);
  EXPECT_FALSE(cursor.valid);
}

TEST(Positions, ASelectionCoversWholeBarsWhicheverWayItIsDragged) {
  const Page page(kTwelveBars);
  HightlightPositionBeetween forwards, backwards;
  // The two points lie on different lines, as 50 is above and 150 below the break at 110. The
  // second call swaps them and must fill in the same selection.
  EXPECT_EQ(page.view.getHightlightPositionBeetween(260, 50, 80, 150, forwards), 110);
  page.view.getHightlightPositionBeetween(80, 150, 260, 50, backwards);
  EXPECT_EQ(forwards, backwards);
  EXPECT_EQ(forwards.startExpandTick, page.tickAt(1));
  EXPECT_EQ(forwards.endExpandTick, page.line(1).firstTick);
  // The edges are given differently: startX is the left edge and startWidth runs to the right,
  // whereas endX is the right edge and endWidth runs to the left.
  EXPECT_TRUE(forwards.startX < 260 && 260 < forwards.startX + forwards.startWidth);
  EXPECT_TRUE(forwards.endX - forwards.endWidth < 80 && 80 < forwards.endX);
  EXPECT_EQ(forwards.endY, 110);
}

TEST(Positions, WhatTheViewDoesNotHaveGivesNeutralAnswers) {
  const test::LogCapture log;
  Page page(kTwelveBars);
  HightlightPositionBeetween selection;
  // Lines are 110 high, so 220 is the first y below the second one.
  EXPECT_EQ(page.view.getLineOfY(220), nullptr);
  EXPECT_EQ(page.view.getExpandTickFromXY(300, -1), 0u);
  EXPECT_EQ(page.view.getHighlightPos(page.tickAt(99)), HightlightPosition{});
  EXPECT_EQ(page.view.getHightlightPositionBeetween(0, page.view.getLastExpandTick(), selection), 0);
  // An x beside the line is moved to the nearest beat: far left gives the first tick, and far
  // right the last quarter, which starts 0.25 before the end of the line.
  EXPECT_EQ(page.line(1).getTickOfX(-5000), page.line(1).firstTick);
  EXPECT_EQ(page.line(0).getTickOfX(800), page.line(0).lastTick - page.tickAt(0.25));

  // Four degrees of emptiness: a view prepared but not drawn, one never prepared, one whose score
  // is empty and one without a score.
  ScoreGui undrawn(page.view.score), unprepared(page.view.score), bare(std::make_shared<Score>()),
      none(nullptr);
  undrawn.prepareDrawing(page.options);
  EXPECT_EQ(bare.prepareDrawing(page.options) + none.prepareDrawing(page.options), 0);
  undrawn.getLines()[0]->drawConcept("slide");
  EXPECT_EQ(undrawn.getLines()[0]->getSelectable(5, 5), nullptr);
  // These calls must simply return in all four states. Only the undrawn view has lines to look up,
  // which is why the calls on its first line stand outside the loop.
  for (ScoreGui* view : {&undrawn, &unprepared, &bare, &none}) {
    view->markTick(0, RED);
    view->highlightBeetween(0, 4);
    view->clearColors();
    view->clearHighlight();
    view->drawLine(7, nullptr, nullptr, nullptr);
    view->getHightlightPositionBeetween(1, 1, 50, 50, selection);
    EXPECT_EQ(view->getHighlightPos(0).x, 0);
  }
}

TEST(Layout, APartTooLargeToDrawInSecondsGetsNoLines) {
  const std::string manyStrings =
      R"(\new Staff { \set Staff.stringTunings = #'()" + repeated("4 ", 64) + ") c } ";
  // The two texts are large in different ways: the first has 1400 chords of 100 notes, the second
  // has 1000 notes beside 50 staves of 64 strings each. Both must end in a warning and an empty
  // layout.
  for (const std::string& text : {R"(\repeat unfold 1400 { <)" + repeated("c ", 100) + "> }",
                                  R"(<< \repeat unfold 1000 c )" + repeated(manyStrings, 50) + ">>"}) {
    const test::LogCapture log;
    EXPECT_TRUE(Page(text).view.getLines().empty());
    EXPECT_THAT(log.warnings(), testing::Contains(HasSubstr("too much music")));
  }
}

}  // namespace
}  // namespace marlo
