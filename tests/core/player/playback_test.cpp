/*
 * Steps a manager by frames of a given length and checks where the clock lands and which sounds
 * come out. Sounds are text: "+60 t0 v127" starts key 60 on track 0 at volume 127, and "-60 t0"
 * releases it. takeSounds hands over what came since the last call, so calls between steps split
 * the song into stretches. The first note of a song is due at 3000 ms and a quarter lasts 500 ms.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/playback/recording_manager.h"
#include "tests/support/songs/song_builder.h"

namespace marlo {
namespace {

using test::RecordingManager;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(Clock, ScalesTheFrameAndDropsLongSteps) {
  struct Case {
    unsigned bpm;
    double frameMs;
    double movedMs;
  };
  // A frame moves the clock by its length x tempo / 120, and at tempo 0 by its plain length. The
  // limit holds for the scaled step: 600 ms at 240 become 1200 and are dropped, at 180 they become
  // 900 and count.
  const Case cases[] = {{120, 1000, 1000}, {120, 1200, 0}, {240, 600, 0}, {180, 600, 900}, {0, 20, 20}};
  for (const auto& [bpm, frameMs, movedMs] : cases) {
    RecordingManager manager({{"c'1"}});
    manager.changeTempo(bpm);
    manager.play();
    const double before = manager.player->scoreTimeMs();
    manager.step(frameMs);
    EXPECT_EQ(manager.player->scoreTimeMs() - before, movedMs) << bpm << " " << frameMs;
  }
}

TEST(Clock, ReadsTheWallClockWithoutAFrameTime) {
  RecordingManager manager({{"c'1"}});
  // So slow that no stall of the machine makes a step too long.
  manager.changeTempo(1);
  manager.play();
  std::this_thread::sleep_for(std::chrono::milliseconds(12));
  manager.step(0);
  // 12 ms at 1/120 of the speed are 0.1 ms. Only a lower bound holds, since the sleep may last
  // longer.
  EXPECT_GE(manager.player->scoreTimeMs(), 12.0 / 120);
}

TEST(Clock, StandsStillWhilePausedOrHeld) {
  RecordingManager manager({{"c'1"}});
  ScorePlayer& player = *manager.player;
  manager.play();
  manager.stepTo(3100);
  player.pause(false);
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+60 t0 v127", "-60 t0"));
  manager.step(50);
  EXPECT_TRUE(player.playing());
  player.play(true);
  player.holdClock = true;
  manager.step(50);
  player.holdClock = false;
  manager.step(50);
  manager.pause();
  manager.step(50);
  // Of the four steps one counts, the one after the hold is lifted: 3100 + 50.
  EXPECT_EQ(player.scoreTimeMs(), 3150);
}

TEST(Clock, ReportsCountInMetronomeHighlightAndProgress) {
  RecordingManager manager({{R"(\time 3/4 c'4 d' e')"}});
  manager.countIn = true;
  manager.play();
  EXPECT_THAT(manager.countdowns, ElementsAre(Pair(1, 3)));

  manager.stepTo(3125);
  EXPECT_THAT(manager.highlight, FieldsAre(0, manager.getResolution() / 4, 0.25));
  EXPECT_FLOAT_EQ(manager.player->getPercProgress(), 3125 / 4500.0f);
  // The limit replaces the song's own 4500 ms as the whole, even though it lies beyond the end:
  // 3125 / 6250 = 0.5.
  manager.player->compute_perfect_score_limit(6.25);
  EXPECT_FLOAT_EQ(manager.player->getPercProgress(), 0.5);

  EXPECT_EQ(manager.clicks, 0);
  manager.metronome = true;
  manager.step(1);
  // Forgets a click that the step above may give for the running beat, which leaves those at 3500
  // and 4000 ms.
  manager.clicks = 0;
  manager.stepTo(4400);
  EXPECT_EQ(manager.clicks, 2);
}

TEST(Dispatch, SoundsEventsInOrderAndNeverEarlyThenStops) {
  RecordingManager manager({{R"(\time 2/4 c'4 d')"}, {R"(\time 2/4 e2)"}});
  manager.play();
  manager.stepTo(2999.999);
  EXPECT_THAT(manager.takeSounds(), IsEmpty());
  manager.step(600);
  // The step of 600 ms crosses both 3000 and 3500 ms, and the ending note is released before the
  // next one starts.
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+60 t0 v127", "+52 t1 v127", "-60 t0", "+62 t0 v127"));
  manager.step(600);
  EXPECT_THAT(manager.takeSounds(), UnorderedElementsAre("-62 t0", "-52 t1"));
  EXPECT_EQ(manager.stops, 1);
  EXPECT_FALSE(manager.player->playing());
  EXPECT_EQ(manager.player->scoreTimeMs(), 0);
}

TEST(Dispatch, FollowsVolumeMuteAndSolo) {
  RecordingManager manager({{"c'4"}, {"d'4"}, {"e'4"}});
  const auto firstChord = [&] {
    manager.stop();
    manager.takeSounds();
    manager.play();
    manager.stepTo(3000);
    return manager.takeSounds();
  };
  manager.setVolumeTrack(0, 50);
  manager.setMuteTrack(1, true);
  EXPECT_THAT(firstChord(), ElementsAre("+60 t0 v50", "+64 t2 v127"));
  manager.setSoloTrack(2, true);
  EXPECT_THAT(firstChord(), ElementsAre("+64 t2 v127"));
  manager.setSoloTrack(2, false);
  EXPECT_THAT(firstChord(), ElementsAre("+60 t0 v50", "+64 t2 v127"));
}

TEST(Dispatch, ThePedalHoldsNotesUntilItIsReleased) {
  test::SongBuilder song;
  test::StaffBuilder staff = song.part();
  staff.add<Direction>(DirectionType::Pedal, true, "sustain").notes({60, 62}).rest();
  staff.add<Direction>(DirectionType::Pedal, false, "sustain").rest(1);
  RecordingManager manager({});
  manager.add(song.build());
  manager.play();
  manager.stepTo(4400);
  // The notes end at 3500 and 4000 ms, but their releases wait for the pedal, which lifts at 4500
  // ms.
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+60 t0 v127", "+62 t0 v127"));
  manager.stepTo(4600);
  EXPECT_THAT(manager.takeSounds(), UnorderedElementsAre("-60 t0", "-62 t0"));
}

TEST(Dispatch, TheLateEndOfARingingNoteDoesNotCutTheNextOnItsKey) {
  RecordingManager manager({{R"(c'4\tenuto c'2.)"}});
  manager.play();
  manager.stepTo(4900);
  // The tenuto makes the first c' ring past 3500 ms. Its release would silence the second c',
  // which uses the same key, so a single release comes, at 5000 ms.
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+60 t0 v127", "+60 t0 v127"));
  manager.stepTo(5000);
  EXPECT_THAT(manager.takeSounds(), ElementsAre("-60 t0"));
}

TEST(Dispatch, BendsReachOnlyASynthesizerThatTakesThemAndAreCentredOnSilence) {
  for (bool bends : {false, true}) {
    RecordingManager manager({{R"(c'4\glissando d')"}});
    manager.bends = bends;
    manager.play();
    manager.stepTo(3095);
    EXPECT_EQ(manager.takeSounds().size(), bends ? 11u : 1u);
    manager.player->stop_sound();
    manager.player->stop_sound();
    using Sounds = std::vector<std::string>;
    // The bend returns to 8192, the centre of the 14-bit range, and the second stop_sound adds
    // nothing.
    EXPECT_EQ(manager.takeSounds(), bends ? Sounds({"-60 t0", "~8192 t0"}) : Sounds({"-60 t0"}));
  }
}

TEST(Seeking, IsSilentWhileStoppedAndIgnoresTicksThatThePartLacks) {
  RecordingManager manager({{"c'2 d'"}, {"e4 e e e"}});
  const unsigned quarter = manager.getResolution() / 4;
  manager.setMuteTrack(1, true);
  manager.player->goToTick(2 * quarter);
  // Only the muted second part has a chord at this tick, so the clock stays at d', 3000 + 1000 ms.
  manager.player->goToTick(3 * quarter);
  EXPECT_EQ(manager.player->scoreTimeMs(), 4000);
  EXPECT_THAT(manager.takeSounds(), testing::Each(testing::StartsWith("-")));
  manager.play();
  EXPECT_THAT(manager.takeSounds(), testing::Contains("+62 t0 v127"));
}

std::vector<std::string> notesStarted(RecordingManager& manager, int frames) {
  for (int frame = 0; frame < frames; ++frame) manager.step(100);
  std::vector<std::string> started = manager.takeSounds();
  std::erase_if(started, [](const std::string& sound) { return sound[0] != '+'; });
  // Keeps two digits of the key, which suits keys 10 to 99.
  for (std::string& sound : started) sound = sound.substr(1, 2);
  return started;
}

TEST(Seeking, ASelectionEndsOrLoopsBeforeTheChordAfterIt) {
  RecordingManager manager({{"c'4 d' e' f' g'"}});
  const unsigned quarter = manager.getResolution() / 4;
  // Gives the ticks of the first chord, of the last chord and of the chord after it, before which
  // playing ends or loops.
  manager.selection = {quarter, 2 * quarter, 3 * quarter, true};
  manager.loop = true;
  manager.back();
  manager.play();
  EXPECT_THAT(notesStarted(manager, 17), ElementsAre("62", "64", "62", "64"));
  EXPECT_EQ(manager.stops, 0);
  manager.loop = false;
  EXPECT_THAT(notesStarted(manager, 20), IsEmpty());
  EXPECT_EQ(manager.stops, 1);

  // Nothing follows the song's last tick.
  manager.selection = {3 * quarter, 5 * quarter, 0, true};
  manager.back();
  manager.play();
  EXPECT_THAT(notesStarted(manager, 20), ElementsAre("65", "67"));
}

TEST(Seeking, ASelectionKeepsItsLastChordWhenAnotherPartMovesFaster) {
  RecordingManager manager({{"c'2 d' e'"}, {"e4 e e e e e"}});
  const unsigned quarter = manager.getResolution() / 4;
  manager.setMuteTrack(1, true);
  manager.selection = {0, 2 * quarter, manager.getNextTick(2 * quarter), true};
  manager.play();
  // The muted part has a chord at the third quarter, yet d' is kept. 7000 ms cover the 3000 before
  // the first note and both half notes.
  EXPECT_THAT(notesStarted(manager, 70), ElementsAre("60", "62"));
  EXPECT_EQ(manager.stops, 1);
}

TEST(Preview, ReleasesTheChordAtOnce) {
  RecordingManager manager({});
  manager.play_notes({60, 64}, 500);
  // Both keys start before either is released, and the releases do not wait for the 500 ms.
  // Outside a song the track is -1.
  EXPECT_THAT(manager.takeSounds(), ElementsAre("+60 t-1 v127", "+64 t-1 v127", "-60 t-1", "-64 t-1"));
}

TEST(EventTimer, RunsTasksAtOnceUpToItsLimit) {
  EventTimer timer;
  int runs = 0;
  for (int task = 0; task < 10'001; ++task) timer.setTimeout([&] { ++runs; }, 500);
  // Tasks run inside setTimeout, without the delay, and of 10,001 the limit lets 9999 through.
  EXPECT_EQ(runs, 9999);
}

}  // namespace
}  // namespace marlo
