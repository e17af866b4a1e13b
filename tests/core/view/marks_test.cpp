/*
 * Checks where marks go on a laid-out line and how they are found again, with most expected
 * positions written out as numbers. Notebook takes the place of a canvas and turns drawing calls
 * into strings such as "69@100,3", a glyph number or text followed by its x and y. Some tests
 * build a single object and draw it there; others lay out a small Page and ask its lines for
 * concepts and selectables. A new layout makes new lines, so the tests call page.line(0) again
 * after page.draw().
 */
#include <gmock/gmock.h>

#include "core/elements/direction.h"
#include "core/elements/lyrics.h"
#include "tests/core/view/page.h"

namespace marlo {
namespace {

using test::Page;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Notes glyphs, texts and the points that paths move to.
struct Notebook : BlankCanvas {
  void drawWithCache(Outline, const GlyphSize&, float x, float y, ElementId id, float) override {
    note(std::to_string(static_cast<int>(id)), x, y);
  }
  using BlankCanvas::fillText;
  void fillText(const std::string& text, float x, float y) override { note(text, x, y); }
  void strokePaths(Outline, float x, float y, float) override { note("curve", x, y); }
  // Overwrites the previous point, so a stroke is noted once, with the last point its path
  // reached.
  void lineTo(float x, float y) override { pen = {x, y}; }
  void stroke() override { note("line", pen.first, pen.second); }
  // The int parameters cut off fractions, which keeps the expected strings free of rounding
  // digits.
  void note(const std::string& what, int x, int y) {
    notes.push_back(what + '@' + std::to_string(x) + ',' + std::to_string(y));
  }

  std::pair<float, float> pen;
  std::vector<std::string> notes;
};

TEST(StaffLine, ConvertsHeightsToStepsAndStrings) {
  const Page page("{ g'1 }", DisplayMode::StaffAndTablature);
  const StaffLine& staff = *page.line(0).getStaffLines()[0];
  const std::vector<int>& tuning = staff.staff->getTuning();
  // Steps count downwards from the middle, and a height between two steps goes to a whole one.
  EXPECT_EQ(staff.getPitch(staff.getStaffMiddle() + 7), 2);
  EXPECT_EQ(staff.getString(staff.tabTopY + 19, tuning), 2);
  // Heights outside the tablature are held to the outer strings, 5 being the last index of six.
  // Without a tuning the answer is 0 and not -1.
  EXPECT_EQ(staff.getString(staff.tabTopY + 200, tuning), 5);
  EXPECT_EQ(staff.getString(staff.tabTopY - 30, tuning), 0);
  EXPECT_EQ(staff.getString(500, {}), 0);
  // A staff line that belongs to no laid-out line still answers, with step 0.
  EXPECT_EQ(StaffLine(nullptr, nullptr, staff.staff).getPitch(9), 0);
}

TEST(StaffLine, WordsStandClearOfTheDynamicsOfTheirTick) {
  Page page("{ g1 }");
  Staff& staff = *page.view.getMainStaff();
  // Lays the page out again and reads the x of the words from their note. The prefix "dolce@" is 6
  // characters long and stoi() stops at the comma. A result of -1 means the words were not drawn.
  const auto xOfWords = [&] {
    const auto canvas = std::make_shared<Notebook>();
    page.view.prepareDrawing(page.options);
    page.view.drawLines(canvas, canvas, canvas);
    for (const std::string& note : canvas->notes) {
      if (note.starts_with("dolce@")) return std::stoi(note.substr(6));
    }
    return -1;
  };
  staff.addDrawablePostInit(std::make_unique<Direction>(DirectionType::Text, true, "dolce"), 0);
  const int alone = xOfWords();
  // The dynamic is added after the words, yet it is the words that move aside.
  staff.addDrawablePostInit(std::make_unique<Direction>(DirectionType::Dynamic, true, "pp"), 0);
  EXPECT_GT(xOfWords(), alone + 20);
}

TEST(StaffLine, DynamicsAndPedalMarksMakeWayForEachOther) {
  Page page("{ g'1 }");
  // The marks are drawn straight onto a bare staff line, so their places depend just on the calls
  // made here and on the order of those calls.
  StaffLine staff(&page.line(0), nullptr, page.view.getMainStaff());
  const Direction piano(DirectionType::Dynamic, true, "p"), forte(DirectionType::Dynamic, true, "f");
  const Direction fade(DirectionType::Wedge, true, "diminuendo"), stop(DirectionType::Wedge, false, "endo");
  Notebook canvas;
  Dimensions box;
  for (const auto& [mark, x] :
       {std::pair{&piano, 100}, {&forte, 95}, {&forte, 150}, {&fade, 200}, {&stop, 300}}) {
    Position position{.noteX = x};
    staff.drawDynamic(canvas, mark, position, box, *page.options);
  }
  staff.drawLastTick(canvas, 700, *page.options);
  staff.drawPedal(canvas, 50, true, *page.options);
  staff.drawPedal(canvas, 60, false, *page.options);
  // The forte asked for at 95 is moved to 114, clear of the piano at 100, and the repeated one at
  // 150 leaves no note. In the same way the pedal release moves from 60 to 83, past the sign at
  // 50.
  EXPECT_THAT(canvas.notes, ElementsAre("69@100,3", "67@114,0", "line@202,0", "65@50,0", "66@83,3"));
}

TEST(StaffLine, NumberedVersesComeBeforeUnnumberedOnes) {
  Page page("{ g'2 \\tag #'texts \\markup { first } g' }");
  std::vector<const Lyrics*> syllables;
  for (const auto& [verse, tick] : {std::pair{0, 0u}, {7, 0u}, {95, 0u}, {2, page.tickAt(0.5)}}) {
    auto syllable = std::make_unique<Lyrics>("la", verse);
    // The raw pointer is taken before the move. The staff owns the syllable from then on, and its
    // address does not change.
    syllables.push_back(syllable.get());
    page.view.getMainStaff()->addDrawablePostInit(std::move(syllable), tick);
  }
  page.draw();
  // Four verses and five rows: the tagged text in the music takes the row that is left, number 2.
  EXPECT_EQ(page.line(0).getStaffLines()[0]->lyricRows, 5);
  // Rows follow the verse and not the tick: verse 2 comes later in the music but gets row 0, and 7
  // follows in row 1. Verse 0 has no number and goes below the text, and 95 goes last.
  EXPECT_THAT((std::vector{syllables[0]->row, syllables[1]->row, syllables[2]->row, syllables[3]->row}),
              ElementsAre(3, 1, 4, 0));
}

TEST(TextEmplacement, UsesFurtherRowsAndCarriesWordsToTheNextLine) {
  const Options options(1, 210, 800);
  TextEmplacement first(20, Policy::Default), second(20, Policy::Default);
  Notebook canvas;
  first.drawText(canvas, 10, "Intro", options);
  first.drawText(canvas, 50, "Verse", options);
  first.drawText(canvas, 120, "one two three four", options);
  // Hands over the words that found no room on the first line.
  second.atFirst(first, canvas, options);
  // "Verse" would run into "Intro" and goes one row of 20 lower. The long text breaks after two
  // words, and the rest opens the next line at its first row.
  EXPECT_THAT(canvas.notes, ElementsAre("Intro@10,10", "Verse@50,30", "one two @120,30", "three four@15,10"));
}

TEST(Concepts, HaveTheirNamesAndPoints) {
  const auto describe = [](const Concept& made) { return std::tuple(made.name, made.x, made.y); };
  // A slur is placed in the middle of its ends: (10 + 31) / 2 is cut to 20, and (40 + 52) / 2 is
  // 46.
  EXPECT_EQ(describe(ConceptSlur(0, 10, 40, 31, 52, SlurType::Above)), std::tuple("legato", 20, 46));
  EXPECT_EQ(describe(ConceptOrnament(0, 5, 100, 2, ORNAMENT_TYPE::Trill)), std::tuple("trill", 5, 80));
  EXPECT_EQ(describe(ConceptOrnament(0, 5, 100, 1, ORNAMENT_TYPE::PrallMordent)), std::tuple("prall", 5, 98));
  // An unknown ornament type must not fail; it stays at the height it was given.
  EXPECT_EQ(describe(ConceptOrnament(0, 5, 100, 1, ORNAMENT_TYPE{99})), std::tuple("", 5, 100));
}

TEST(Concepts, ABendSharesItsWidthAmongItsChanges) {
  Options options(1, 800, 800);
  Notebook canvas;
  // Going from 2 to 2 is no change and draws nothing. The two real changes share the width of 40,
  // so the second curve starts at 100 + 20.
  ConceptBend(0, {{0}, {2}, {2}, {0}}, 100, 50, 40).highlight(canvas, options);
  // A single value is a bend from rest. Four units are a full tone, which is why 2 reads as 0.5
  // above.
  ConceptBend(0, {{4}}, 200, 50, 40).highlight(canvas, options);
  EXPECT_THAT(canvas.notes, ElementsAre("curve@100,50", "0.5@102,30", "curve@120,50", "0@134,30",
                                        "curve@200,50", "full@176,30"));
}

TEST(Concepts, ASpanEndsBeforeTheFirstPlainChordAndIsFoundNearby) {
  Page page("{ \\letRing e4 \\letRing e \\letRing e e }", DisplayMode::TablatureOnly);
  Line& line = page.line(0);
  ASSERT_EQ(line.getConcepts().size(), 1u);
  Concept* span = line.getConcepts()[0].get();
  EXPECT_EQ(span->name, "letring");
  // The span runs from the first chord to 5 before the fourth, the one without the mark, and its x
  // is the middle of that.
  EXPECT_EQ(span->x, static_cast<int>(page.chords()[0]->drawn.x + page.chords()[3]->drawn.x - 5) / 2);
  // The reach to the side ends exactly here, with 38 inside and 39 outside.
  EXPECT_EQ(line.getConcept(span->x + 38, span->y), span);
  EXPECT_EQ(line.getConcept(span->x + 39, span->y), nullptr);
}

TEST(Concepts, ASlideFromAGraceNoteStaysBesideItsChord) {
  const Page page("{ c'2 \\grace { d'8\\glissando } e'2 }", DisplayMode::StaffAndTablature);
  // One slide on the staff and one on the tablature.
  ASSERT_EQ(page.line(0).getConcepts().size(), 2u);
  for (const auto& slide : page.line(0).getConcepts()) EXPECT_NEAR(slide->x, page.chords()[1]->drawn.x, 15);
}

TEST(Marks, LeaveTheCanvasInItsColour) {
  Page page("{ g'2( a') }");
  // Removes the drawn page, so that the body holds just what drawConcept() adds.
  page.canvas->reset();
  // The line has no slide, so asking for one draws nothing.
  page.line(0).drawConcept("slide");
  EXPECT_EQ(page.canvas->body(), "");
  page.line(0).drawConcept("legato");
  EXPECT_THAT(page.canvas->body(), HasSubstr(MARLO_RED_COLOR));
  page.view.markTick(0, GREEN);
  // The colour has to be put back after a mark, or whatever is drawn next would come out green.
  EXPECT_EQ(page.canvas->getFillStyle().getColor(), MARLO_BLACK_COLOR);
}

TEST(Selectables, AreFoundWhereDrawnAndAgainAfterANewLayout) {
  Page page("{ <e g>2 r }", DisplayMode::StaffAndTablature);
  // A copy and not a reference, because the new layout below replaces the line and its list.
  const auto old = page.line(0).getSelectables();
  // The two notes are found on the staff and on the tablature, and the rest is found once.
  ASSERT_EQ(old.size(), 5u);
  for (const auto& target : old) EXPECT_EQ(page.line(0).getSelectable(target->x, target->y), target);
  // The reach to the right is 20, with 21 already outside.
  EXPECT_EQ(page.line(0).getSelectable(old[4]->x + 20, old[4]->y), old[4]);
  EXPECT_EQ(page.line(0).getSelectable(old[4]->x + 21, old[4]->y), nullptr);

  page.options->display = DisplayMode::StaffOnly;
  page.draw();
  const auto& fresh = page.line(0).getSelectables();
  for (size_t i = 0; i < old.size(); ++i) {
    // An old target lets go of the staff line that is gone but can still be matched with its
    // successor, so a selection can be carried over a new layout.
    EXPECT_EQ(old[i]->staffLine, nullptr);
    for (size_t j = 0; j < fresh.size(); ++j) EXPECT_EQ(fresh[j]->isEqual(old[i]), i == j);
  }
  EXPECT_EQ(page.line(0).getSelectable(old[1]->x, old[1]->y), nullptr) << "the tablature is hidden";
}

TEST(Selectables, ARestUnderALoneTablatureIsFoundThere) {
  Page page("{ r1 e }", DisplayMode::TablatureOnly);
  const int bottom = page.line(0).getStaffLines()[0]->getTabBottom();
  const auto rest = page.line(0).getSelectables().at(0);
  // With the staff hidden, the rest has to answer to a tap 20 below the tablature.
  EXPECT_EQ(page.line(0).getSelectable(rest->x, bottom + 20), rest);
}

TEST(Marks, OnlyTheColoursOfAJudgementOutlastARedraw) {
  Page page("{ g'2 a' }");
  const auto marks = std::make_shared<test::SvgCanvas>();
  // The marks get a canvas of their own here, so that clearing them leaves the page alone.
  page.view.drawLines(page.canvas, nullptr, marks);
  page.view.markTick(0, GREEN);
  page.view.markTick(page.tickAt(0.5), BLUE);
  EXPECT_THAT(marks->svg(), HasSubstr(MARLO_BLUE_COLOR));
  page.view.clearColors();
  EXPECT_EQ(marks->body(), "");

  page.draw();
  // The green of tick 0 is remembered and drawn with the page, while the blue was meant for the
  // moment. Forgetting the green takes clearMarkTicks(), since clearColors() has already run and
  // did not remove it.
  EXPECT_THAT(page.canvas->svg(),
              testing::AllOf(HasSubstr(MARLO_GREEN_COLOR), Not(HasSubstr(MARLO_BLUE_COLOR))));
  page.view.clearMarkTicks();
  page.draw();
  EXPECT_THAT(page.canvas->svg(), Not(HasSubstr(MARLO_GREEN_COLOR)));
}

}  // namespace
}  // namespace marlo
