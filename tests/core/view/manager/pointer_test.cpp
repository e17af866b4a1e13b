/*
 * Sends mouse, touch and key input to a manager and checks what it does to the clock, the
 * selection and the hooks a host would override. The fixture is itself the manager, so its
 * overrides can write the hooks down in order as short strings, and takeHooks() hands them over
 * and empties the list. Positions are given in quarters, counted from 0, and turned into ticks and
 * host coordinates by the helpers. Bars therefore start at quarters 0, 4, 8 and 12.
 */
#include <gmock/gmock.h>

#include "core/score/scores.h"
#include "core/view/score_gui.h"
#include "tests/support/log_capture.h"
#include "tests/support/playback/recording_manager.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Shows four bars of quarters, the first with a chord box.
class Pointer : public testing::Test, public test::RecordingManager {
 protected:
  Pointer()
      : RecordingManager(
            {{R"(c'4-\fret-diagram #"C;x-3-2-0-1-0" d' e' f' g' a' b' c'' c' d' e' f' g' a' b' c'')"}}) {
    // More than a column, so that a margin that is forgotten shows.
    options->marginLeft = 40;
    // Comes after the margin is set, since the selection lays the score out; line() below needs
    // the view that this makes.
    selectTrack(0);
    y = line().getHeight() / 2;
  }

  const Line& line() const { return *scoreView->getLines().at(0); }
  // The resolution is per whole note, hence the division by 4: with 8 ticks to a whole note,
  // quarter 5 is tick 10.
  unsigned tickOf(unsigned quarter) const { return quarter * getResolution() / 4; }
  // Columns are stored relative to the score, whereas the pointer calls expect the left margin to
  // be included.
  int hostX(unsigned quarter) const {
    return scoreView->getDimensions(tickOf(quarter))->lineX + options->marginLeft;
  }
  bool standsAt(unsigned quarter) const {
    return player->scoreTimeMs() == scores->getEvents().expandToTime(tickOf(quarter));
  }
  // A press, a move and a release. With equal quarters and a dy of 0 it is a tap.
  void drag(unsigned from, unsigned to, int dy) {
    selectOnScoreMousePress(hostX(from), y);
    selectOnScoreMouse(hostX(to), y + dy);
    selectOnScoreMouseRelease(hostX(to), y + dy);
  }
  std::vector<std::string> takeHooks() { return std::exchange(hooks_, {}); }

  void onBarHover(const std::string&, unsigned x, unsigned, unsigned width, unsigned) override {
    hooks_.push_back("bar " + std::to_string(x) + " to " + std::to_string(x + width));
  }
  void onHover(const std::string&, unsigned x, unsigned, unsigned, unsigned) override {
    hooks_.push_back("column " + std::to_string(x));
  }
  void highlightSelectionDraw(const HightlightPositionBeetween&) override { hooks_.push_back("selection"); }
  void setClickable(const std::string&, bool clickable) override {
    hooks_.push_back(clickable ? "hand" : "arrow");
  }
  void openConceptMenu(const std::string& name, int, int, int, int) override {
    hooks_.push_back("menu " + name);
  }
  void drawConcept(const std::string& name) override { hooks_.push_back("draw " + name); }

  int y = 0;

 private:
  std::vector<std::string> hooks_;
};

TEST_F(Pointer, HoveringTellsTheBarAndTheColumnAndATapSeeks) {
  const StaffBar& bar = *scoreView->getMainStaffBar(tickOf(5));
  selectOnScoreMouse(hostX(5), y);
  // The hooks get score coordinates, so the margin that hostX() added is taken off again.
  EXPECT_THAT(takeHooks(),
              ElementsAre("bar " + std::to_string(bar.startX) + " to " + std::to_string(bar.endX),
                          "column " + std::to_string(hostX(5) - options->marginLeft)));
  drag(6, 6, 0);
  EXPECT_TRUE(standsAt(6));
  // Moving sideways with no change in height neither selects nor seeks. The selecting drags in the
  // next test also move down by 3.
  drag(1, 9, 0);
  EXPECT_FALSE(selection.active);
  EXPECT_TRUE(standsAt(6));
}

TEST_F(Pointer, ADragInEitherDirectionSelectsUntilATapOutside) {
  for (const auto& [from, to] : {std::pair(5, 10), std::pair(10, 5)}) {
    drag(from, to, 3);
    EXPECT_EQ(takeHooks().back(), "selection");
    // The selection grows to whole bars. Quarter 5 lies in the bar that starts at 4 and quarter 10
    // in the one that starts at 8, whose last quarter is 11. Dragging from 10 to 5 gives the same
    // three ticks.
    EXPECT_EQ(std::tuple(selection.startTick, selection.endTick, selection.tickAfterEnd),
              std::tuple(tickOf(4), tickOf(8), tickOf(11)));
    EXPECT_TRUE(standsAt(4));
    // A tap inside the selection seeks and keeps it; one outside also removes the highlight.
    drag(7, 7, 0);
    EXPECT_TRUE(selection.active && standsAt(7));
    drag(2, 2, 0);
    EXPECT_TRUE(!selection.active && standsAt(2));
    EXPECT_EQ(selectionHighlight, HightlightPositionBeetween{});
  }
}

TEST_F(Pointer, MarkersSelectWithoutSeekingUnlessAsked) {
  // Both edges come back in one number: a start of 100 and an end of 250 give 100 * 16384 + 250 =
  // 1638650. Dividing by 16384 gives the start and the remainder is the end, as long as the end is
  // below 16384.
  EXPECT_EQ(
      moveMarkers(hostX(5), y, hostX(9), y, false),
      scoreView->getMainStaffBar(tickOf(5))->startX * 16384 + scoreView->getMainStaffBar(tickOf(9))->endX);
  EXPECT_TRUE(selection.active);
  EXPECT_FALSE(standsAt(4));
  EXPECT_THAT(takeHooks(), IsEmpty());
  moveMarkers(hostX(5), y, hostX(9), y, true);
  EXPECT_TRUE(standsAt(4));
}

TEST_F(Pointer, InHelpModeAChordBoxSoundsAndIsExplained) {
  displayStaffTab();
  helpMode();
  // Has to be fetched after displayStaffTab(), which lays the score out again.
  const Concept& box = *line().getConcepts().at(0);
  selectOnScoreMouse(hostX(14), y);
  tapOnScoreView(hostX(14), y);
  // There is nothing to explain at quarter 14, and in help mode a tap on plain notes stays silent.
  EXPECT_THAT(takeSounds(), IsEmpty());
  selectOnScoreMouse(box.x, box.y);
  selectOnScoreMousePress(box.x, box.y);
  EXPECT_THAT(takeHooks(), ElementsAre("arrow", "hand", "menu fret_diagram_C", "draw fret_diagram_C"));
  // The diagram x-3-2-0-1-0 puts fret 3 on the A string, 45 + 3 = 48, and leaves the G string at
  // 55 and the high E at 64.
  EXPECT_THAT(takeSounds(), testing::IsSupersetOf({StartsWith("+48"), StartsWith("+55"), StartsWith("+64")}));
}

TEST_F(Pointer, WithoutASongNothingHappensInAnyMode) {
  // Must exist before the calls whose warnings it is to collect.
  const test::LogCapture log;
  clearSong();
  for (const auto mode : {&Pointer::editMode, &Pointer::helpMode, &Pointer::midiMode}) {
    (this->*mode)();
    selectOnScoreMousePress(1, 1);
    selectOnScoreMouse(9, 9);
    selectOnScoreMouseRelease(1, 1);
    keyPress('C');
    keyPress('Z', 1);
    onEditClickButton(ButtonType::Half);
    EXPECT_EQ(moveMarkers(1, 1, 9, 9, true), 0);
  }
  EXPECT_THAT(takeHooks(), IsEmpty());
  EXPECT_THAT(log.warnings().back(), HasSubstr("score null"));
}

}  // namespace
}  // namespace marlo
