/*
 * Drives a score manager through its public calls on songs built from short LilyPond tracks, and
 * checks the shown part, the drawn SVG, the sounds and the clock. A test selects or changes
 * something, moves the clock with stepTo(), then collects what sounded with takeSounds(). A sound
 * reads "+60 t0 v127" when pitch 60 starts on track 0 and "-60 t0" when it ends. The playback
 * times rest on a first note at 3000 ms and on quarters of 500 ms, the default tempo being 120.
 */
#include <gmock/gmock.h>

#include "core/score/scores.h"
#include "core/view/score_gui.h"
#include "tests/support/playback/recording_manager.h"
#include "tests/support/svg/svg_canvas.h"

namespace marlo {
namespace {

using test::RecordingManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Counts its layouts, and draws on one canvas that also takes the marks.
struct Viewer : RecordingManager {
  explicit Viewer(const std::vector<test::Track>& tracks) : RecordingManager(tracks) {}

  void createScoreCtx() override { ++layouts; }
  void drawScore() override {
    beforeDraw();
    // Both canvases are new for each drawing, so a colour found in them afterwards was put there
    // by this drawing or by a later mark.
    page = std::make_shared<test::SvgCanvas>();
    marks = std::make_shared<test::SvgCanvas>();
    if (scoreView) scoreView->drawLines(page, marks, marks);
  }

  size_t shownStaves() const { return shownPart()->getStaffs().size(); }

  int layouts = 0;
  std::shared_ptr<test::SvgCanvas> page;
  std::shared_ptr<test::SvgCanvas> marks;
};

TEST(Manager, ShowsTheTracksThatExist) {
  Viewer manager({{"c'4"}, {"d'4"}, {"e'4"}});
  EXPECT_EQ(manager.shownPart(), manager.scores->parts[0].get());
  // With three tracks the last index is 2, so neither call finds a track to show. The shown part
  // stays as it was and no layout is spent.
  manager.selectTrack(3);
  manager.selectTracks({7});
  EXPECT_EQ(manager.layouts, 0);

  manager.selectTrack(2);
  EXPECT_EQ(manager.shownPart(), manager.scores->parts[2].get());
  const float oneStaff = manager.layoutHeight;
  // The missing track 9 is dropped and the others keep the order asked for, so track 2 stands
  // above track 0.
  manager.selectTracks({9, 2, 0});
  EXPECT_THAT(manager.shownPart()->getStaffs(), ElementsAre(manager.scores->parts[2]->getStaffs()[0],
                                                            manager.scores->parts[0]->getStaffs()[0]));
  manager.selectAllTracks();
  EXPECT_EQ(manager.shownStaves(), 3u);
  EXPECT_GT(manager.layoutHeight, 2 * oneStaff);
  // One layout for each of the three selections that took effect.
  EXPECT_EQ(manager.layouts, 3);
  // Showing several tracks together must not add their staffs to the song's own parts.
  EXPECT_EQ(manager.scores->parts[0]->getStaffs().size(), 1u);
  EXPECT_FALSE(manager.player->holdClock);
}

TEST(Manager, OnlySelectTracksCarriesTheMarksOver) {
  Viewer manager({{"c'4 d'"}, {"e'4 f'"}});
  // Marks tick 0 green on track 0, runs the action and reports whether a later drawing still has
  // the green. Showing track 0 anew makes a run independent of what the previous action left on
  // the screen.
  const auto markedAfter = [&](const std::function<void()>& action) {
    manager.selectTrack(0);
    manager.markTick(0, GREEN, 0);
    action();
    // Drawing again matters here: it replaces the canvas that markTick() coloured, so the green
    // must come from marks the view has kept.
    manager.drawScore();
    return manager.marks->svg().find(MARLO_GREEN_COLOR) != std::string::npos;
  };
  EXPECT_TRUE(markedAfter([&] { manager.selectTracks({1, 0}); }));
  EXPECT_FALSE(markedAfter([&] { manager.selectAllTracks(); }));
  EXPECT_FALSE(markedAfter([&] { manager.back(); }));
  EXPECT_FALSE(markedAfter([&] { manager.midiMode(); }));
}

TEST(Manager, NamesAndHighlightsConcepts) {
  Viewer manager({{R"(c'4\trill d'\trill e'( f'))"}, {"c'1"}});
  manager.selectTrack(0);
  manager.drawConcept("trill");
  EXPECT_THAT(manager.marks->body(), Not(IsEmpty()));
  manager.drawConcept("");
  EXPECT_THAT(manager.marks->body(), IsEmpty());
  // The trill is written twice but named once, and legato, from the slur, comes first although it
  // is written last.
  EXPECT_EQ(manager.getAllConcepts(), "legato, trill");
  manager.selectTrack(1);
  // The second track has neither, so the names are gathered from the whole song and not from the
  // shown track.
  EXPECT_EQ(manager.getAllConcepts(), "legato, trill");
}

TEST(Manager, IsHarmlessWithoutASong) {
  RecordingManager manager({});
  // With a canvas in place, the progress calls below have something to draw on even though there
  // is no song.
  manager.setupProgressCanvas(std::make_shared<BlankCanvas>());
  using Manager = AbstractScoreManager;
  // The element type is deduced from the braced list, so the pointers must all have the same type.
  // An operation that takes arguments has to be called by itself, as below.
  for (auto operation :
       {&Manager::update, &Manager::selectAllTracks, &Manager::drawScore, &Manager::rhythmMode,
        &Manager::play, &Manager::back, &Manager::pause, &Manager::stop, &Manager::clearHighlight,
        &Manager::clearHighlightSelection, &Manager::updateProgressView, &Manager::selectPiano,
        &Manager::ukulelize, &Manager::verifyExpandTicks, &Manager::clearSong}) {
    (manager.*operation)();
  }
  manager.highlightTick(0);
  manager.drawConcept("trill");
  manager.tapOnProgressView(5, 0);
  manager.setSoloTrack(0, true);
  EXPECT_FALSE(manager.player->playing());
  EXPECT_FALSE(manager.getSoloTrack(0) || manager.getMuteTrack(0) || manager.hasTickOn(0));
  EXPECT_EQ(manager.getVolumeTrack(0) + manager.monophonicy(0, 1, 60, 84, false, {}), 0);
  EXPECT_EQ(manager.getAllNotesString(0), "{}");
  EXPECT_EQ(manager.can_i_be_a_ukulele(), "{}");
  EXPECT_EQ(manager.getAllConcepts(), "");
  EXPECT_EQ(manager.getInitialTempo(), 120u);
}

TEST(Manager, StartsAnEmptyPiece) {
  Viewer manager({});
  manager.setNewScoreGui();
  // The resolution counts the ticks in a whole note, so 16 ticks make a piece of four whole notes.
  EXPECT_EQ(manager.getResolution(), 4u);
  EXPECT_EQ(manager.getLastTick(), 16u);
  EXPECT_EQ(manager.layouts, 0);
}

TEST(Manager, ANewSongReplacesOneThatIsPlaying) {
  RecordingManager manager({{"c'1 d' e'"}});
  manager.setSoloTrack(0, true);
  manager.rhythmMode();
  manager.play();
  manager.stepTo(3050);
  manager.takeSounds();
  // The song is replaced while c' is sounding. Its note must be ended on the old track, or it
  // would hang on.
  manager.add(test::songOfTracks({{"r2"}, {"g'4"}}));
  EXPECT_THAT(manager.takeSounds(), ElementsAre("-60 t0"));
  manager.stepTo(3250);
  // Track 1 is heard without another play(), so the clock is still running and the solo on track 0
  // went with the old song.
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+67 t1 v127"));
  // The three whole notes of the old song take 6000 ms by themselves, so a total of 5000 ms can
  // belong only to the new one.
  EXPECT_FLOAT_EQ(manager.player->getPercProgress(), 3250 / 5000.0f);
  EXPECT_THAT(manager.reports, IsEmpty());
}

TEST(Manager, PlaysOnThroughAReduction) {
  const std::function<void(Viewer&)> reductions[] = {
      [](Viewer& manager) {
        manager.monophonicy(0, 1, 60, 84, false, {69, 64, 60, 67});
      },
      [](Viewer& manager) { EXPECT_THAT(manager.can_i_be_a_ukulele(), HasSubstr(R"("track":0)")); },
      [](Viewer& manager) {
        manager.ukulelize();
        EXPECT_EQ(manager.options->instrumentType, INSTRUMENT_TYPE::Ukulele);
      },
  };
  for (const auto& reduce : reductions) {
    // A reduction changes what the song plays from then on, so each one starts with a new manager.
    Viewer manager({{"<c' e' g'>4 <c' f' a'> <e' g' c''> <c' e' g'>"}});
    manager.setupInstrumentCanvas(std::make_shared<BlankCanvas>(), std::make_shared<BlankCanvas>());
    manager.selectTrack(0);
    manager.selectPiano();
    manager.play();
    // This stops on the second chord, c' f' a', which is why 60, 65 and 69 are the notes to be
    // ended by the reduction.
    manager.stepTo(3500);
    manager.takeSounds();
    reduce(manager);
    EXPECT_THAT(manager.takeSounds(), testing::UnorderedElementsAre("-60 t0", "-65 t0", "-69 t0"));
    // Moving the highlight during playback must not move the clock.
    manager.highlightTick(0);
    manager.stepTo(6000);
    // Two chords are still ahead, at 4000 and 4500 ms. They would start six notes as written; two
    // starts mean that one note is left of each.
    EXPECT_THAT(manager.takeSounds(), Contains(testing::StartsWith("+")).Times(2));
    EXPECT_EQ(manager.stops, 1);
  }
}

TEST(Manager, TransposesAllButPercussion) {
  Viewer manager({{"c'4"}, {"c,4", 128}});
  // The value wraps at 256: 258 acts as 2, so c' sounds as 62 instead of 60. The track made with
  // 128 keeps its 36.
  manager.changeTranspo(258);
  manager.drawScore();
  manager.play();
  manager.stepTo(3000);
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+62 t0 v127", "+36 t1 v127"));
}

TEST(Manager, ViewSettingsLayTheScoreOutAgain) {
  Viewer manager({{"c'4"}});
  manager.displayStaff();
  const float staff = manager.layoutHeight;
  manager.displayStaffTab();
  const float both = manager.layoutHeight;
  manager.displayTab();
  EXPECT_GT(both, std::max(staff, manager.layoutHeight));
  // Back to the staff alone, so that the zoomed height is compared with that of the same display.
  manager.displayStaff();
  manager.changeZoom(200);
  EXPECT_GT(manager.layoutHeight, 1.5 * staff);
  manager.changeTuningCapo(INSTRUMENT_TYPE::Ukulele, 2);
  EXPECT_THAT(manager.shownPart()->getTuning(), ElementsAre(69, 64, 60, 67));
  EXPECT_EQ(manager.shownPart()->getCapo(), 2);
}

TEST(Manager, MeasuresTempoAgainstTheFirstWrittenMark) {
  RecordingManager manager({{"c'4"}, {R"(\tempo 4 = 125 c'4)"}, {R"(\tempo 4 = 90 c'4)"}});
  // The first track has no tempo mark and is passed over; 125 comes before the 90 of the third
  // track.
  EXPECT_EQ(manager.getInitialTempo(), 125u);
  manager.changeTempoWithRatio(0.5);
  manager.changeTempoWithRatio(-1);
  // Half of 125 is 62.5, which is cut to 62 beats, so the ratio is 0.496 and not 0.5. The negative
  // ratio changes nothing.
  EXPECT_DOUBLE_EQ(manager.player->speedRatio(), 62.0 / 125);
  // A written tempo of 0 is not usable and gives way to the default.
  EXPECT_EQ(RecordingManager({{R"(\tempo 4 = 0 c'4)"}}).getInitialTempo(), 120u);
}

TEST(Manager, AnswersForTheTimeline) {
  RecordingManager manager({{"e'2 c'4 e'"}});
  ASSERT_EQ(manager.getResolution(), 4u);
  // The notes start at ticks 0, 2 and 3. A pitch is listed with its first tick, so the second e'
  // at 3 does not show.
  EXPECT_EQ(manager.getAllNotesString(0), R"({"60":2,"64":0})");
  // No note starts at tick 1. getNextTick() answers 0 there, while getNextTickNear() goes on to
  // the following note and answers 0 only past the last one.
  EXPECT_EQ(manager.getNextTick(1), 0u);
  EXPECT_EQ(manager.getNextTickNear(1), 2u);
  EXPECT_EQ(manager.getNextTickNear(2), 3u);
  EXPECT_EQ(manager.getNextTickNear(4), 0u);
}

TEST(Manager, TheProgressBarSeeksAndShowsTheShareThatIsPlayed) {
  RecordingManager manager({{"c'2 d' e' f'"}});
  const auto bar = std::make_shared<test::SvgCanvas>(700, 10);
  manager.setupProgressCanvas(bar);
  const std::pair<float, double> taps[] = {{700, 7000}, {0, 0}, {100, 4000}, {350, 5000}};
  for (const auto& [x, timeMs] : taps) {
    // Clears the previous drawing, so that the body checked after the loop is that of the last
    // tap.
    bar->reset();
    manager.tapOnProgressView(x, 0);
    EXPECT_EQ(manager.player->scoreTimeMs(), timeMs) << x;
  }
  // The last tap, at 350, seeks to e' at 5000 ms. The bar shows elapsed time, so 5000 of 7000 ms
  // fills 500 of its 700 and not the 350 that was tapped.
  EXPECT_THAT(bar->body(),
              testing::AllOf(HasSubstr(R"(width="500" height="10")"), HasSubstr(MARLO_BLUE_COLOR)));
}

TEST(Manager, SpaceTogglesPlayAndLeftGoesBackInPlayMode) {
  RecordingManager manager({{"c'1"}});
  manager.keyPress(kKeySpace);
  manager.stepTo(3100);
  manager.keyPress(kKeySpace);
  EXPECT_FALSE(manager.player->playing());
  manager.helpMode();
  // In help mode the left arrow leaves the clock alone; after midiMode() the same key goes back to
  // 0.
  manager.keyPress(kKeyLeft);
  EXPECT_EQ(manager.player->scoreTimeMs(), 3100);
  manager.midiMode();
  manager.keyPress(kKeyLeft);
  EXPECT_EQ(manager.player->scoreTimeMs(), 0);
}

TEST(Manager, PreviewsADiagram) {
  RecordingManager manager({});
  manager.play_diagram("xxxx10", 100);
  // The characters stand for the strings from low to high, and x is silent. Fret 1 on the B string
  // is 60 and the open high E is 64. Track -1 marks sounds that belong to no track of a song.
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+64 t-1 v127", "+60 t-1 v127", "-64 t-1", "-60 t-1"));
}

}  // namespace
}  // namespace marlo
