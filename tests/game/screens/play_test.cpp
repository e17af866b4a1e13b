/*
 * Plays songs through the real screens, from the tutorial to the results, and also draws scores
 * directly through a ScoreManager. Most play tests start a song, hit some chords, disturb the play
 * and let it run to the end, where the final score tells whether a chord or the streak was lost. A
 * hit gives 25 points and, from the sixth in a row, 50, so the eight chords of the rock song give
 * 5 x 25 + 3 x 50 = 275, which is 100 %. The Download tests put the sheet behind a request, which
 * the test itself answers.
 */
#include "core/base/limits.h"
#include "core/io/import_entry.h"
#include "game/canvas/canvas.h"
#include "game/scenes/map_scene.h"
#include "game/scenes/rhythm_scene.h"
#include "game/scenes/score_manager.h"
#include "tests/game/screens/game_test.h"
#include "tests/support/repeated.h"

namespace {

using engine::Key;
using Play = GameTest;

TEST_F(Play, TheTutorialTakesThreeLiftsAndComesOnce) {
  game->chooseSong(kRockSong);
  EXPECT_FALSE(engine::music().isPlaying());
  // Neither pausing nor restarting may skip the tutorial or start the song behind it.
  game->press("bouton-pause.png");
  game->press("bouton-reset.png");
  for (const char* page : {"Tap here when a fish reaches", "Don't miss notes.", "Good Luck !"}) {
    // A page stays while the key is held; lifting it turns to the next, and the third lift starts
    // the song.
    game->keyDown(Key::F);
    EXPECT_THAT(game->texts(), Contains(page));
    EXPECT_FALSE(game->player().playing());
    game->keyUp(Key::F);
  }
  EXPECT_TRUE(game->player().playing());
  EXPECT_THAT(game->texts(), ElementsAre("Score: 0", "Streak: 0", "x1", "x 2"));

  game->press("bouton-back.png");
  EXPECT_TRUE(engine::music().isPlaying());
  restart();
  game->chooseSong(kRockSong);
  EXPECT_TRUE(game->player().playing());
}

TEST_F(Play, JudgementsShowAsLabelsAndPopUpsAndOnlyHitsVibrate) {
  game->startSong(kRockSong);
  game->tap({100, 1000});
  EXPECT_THAT(game->texts(), Contains("wrong"));
  EXPECT_THAT(game->device().vibrations, IsEmpty());

  game->hitChords(6);
  EXPECT_THAT(game->texts(), IsSupersetOf({"Score: 175", "Streak: 6", "x2"}));
  EXPECT_THAT(game->texts(), Contains("perfect").Times(6));
  EXPECT_THAT(game->texts(), Not(Contains("wrong"))) << "the seventh pop-up takes the first away";
  // Long enough for the seventh chord to pass unplayed. The miss ends the streak and the
  // multiplier but takes no points and does not vibrate.
  game->wait(0.45);
  EXPECT_THAT(game->texts(), IsSupersetOf({"miss", "Score: 175", "Streak: 0", "x1"}));
  EXPECT_THAT(game->device().vibrations, SizeIs(6));
}

TEST_F(Play, PauseHoldsTheClockAndKeepsTheStreak) {
  game->startSong(kRockSong);
  game->hitChords(3);
  game->press("bouton-pause.png");
  const double pausedAt = game->player().scoreTimeMs();
  game->wait(10);
  game->pressKey(Key::D);
  EXPECT_EQ(game->player().scoreTimeMs(), pausedAt);
  game->press("bouton-play.png");
  EXPECT_EQ(countOf("bouton-pause.png"), 1u);
  game->playToTheEnd();
  // Three hits before the pause and five after it give 275 only as one streak; broken in between,
  // they would give 8 x 25 = 200.
  EXPECT_THAT(game->texts(), Contains("Score: 275 (100 %)"));
}

TEST_F(Play, RestartForgetsTheScoreAndOffersEveryChordAgain) {
  game->startSong(kRockSong);
  game->hitChords(6);
  game->press("bouton-reset.png");
  EXPECT_THAT(game->texts(), IsSupersetOf({"restart", "Score: 0", "Streak: 0", "x1"}));
  game->playToTheEnd(2);
  // Two hits give 50 of 275, cut to 18 %. The streak of six from before the restart must not show
  // up here.
  EXPECT_THAT(game->texts(), IsSupersetOf({"Score: 50 (18 %)", "Longest streak: 2 hits"}));
}

/// Counts the notes that sound.
struct CountingSynth : marlo::AbstractMidiSynth {
  void noteOn(const marlo::SynthVoice&, int, unsigned) override { ++sounding; }
  void noteOff(const marlo::SynthVoice&, int, float) override { --sounding; }

  // Back at 0 once as many notes have ended as have begun.
  int sounding = 0;
};

TEST_F(Play, TheBackgroundSilencesTheSongWhichThenGoesOnWhereItWas) {
  game->startSong(kRockSong);
  auto owned = std::make_unique<CountingSynth>();
  // Taken before the move, since the player owns the synth from then on.
  const CountingSynth& synth = *owned;
  game->player().synth = std::move(owned);
  game->hitChords(2);
  game->step(2);
  // Unless a note sounds now, the silence checked below would prove nothing.
  ASSERT_GT(synth.sounding, 0);
  game->engine().enterBackground();
  EXPECT_EQ(synth.sounding, 0);
  game->wait(30);
  game->engine().enterForeground();
  // Had the song run on during the 30 seconds, its remaining chords would have been missed and the
  // score would stay below 275.
  game->playToTheEnd();
  EXPECT_THAT(game->texts(), Contains("Score: 275 (100 %)"));
}

TEST_F(Play, AnExcerptOfTheSongsOwnTrackEndsOneSecondLate) {
  // A note every four seconds, from the third on: 29 of them fall within the excerpt of 117 seconds.
  std::string slow = R"({ \tempo 4 = 60 )";
  for (int bar = 0; bar < 40; ++bar) slow += "d'1 ";
  // The first track holds a single note, so 29 hits can only come from the second one.
  assets.setSheet(kLockedRockSong, test::songContainer({{R"({ \tempo 4 = 60 c'1 })"}, {slow + "}"}}));
  game->song(kLockedRockSong).unlock();
  game->startSong(kLockedRockSong);
  double lastMs = 0;
  game->playFrame = [&] {
    // Noted before each step, so the last value left is the time of the final frame: 117 seconds,
    // one more, and up to 20 ms of tolerance.
    lastMs = game->player().scoreTimeMs();
    game->step();
  };
  game->playToTheEnd();
  EXPECT_NEAR(lastMs, 118'010, 10);
  EXPECT_THAT(game->texts(), IsSupersetOf({"Score: 2025 (100 %)", "Longest streak: 29 hits"}));
}

TEST_F(Play, TheScoreIsDrawnAtFullSizeOnOneCanvasAsTallAsItsLayout) {
  marlo::ScoreManager manager;
  manager.drawScore();
  // Without a loaded score, drawing must do nothing rather than make an empty canvas.
  EXPECT_EQ(manager.scoreCanvas, nullptr);
  marlo::convertFromString(manager, test::kShortTune, "ly");
  manager.options->scale = 2;
  manager.drawScore();
  EXPECT_EQ(manager.options->scale, 1);
  EXPECT_EQ(manager.scoreCanvas->getWidth(), 800u);
  EXPECT_EQ(manager.scoreCanvas->getHeight(), static_cast<unsigned>(manager.layoutHeight));
  EXPECT_THAT(manager.scoreCanvas->drawNode()->shapes(), Not(IsEmpty()));
}

TEST_F(Play, OneDrawingOfTheScoreWritesAWarningAFewTimesThenHowManyItLeftOut) {
  constexpr size_t kMost = marlo::limits::kMaxLinesPerLogStatement;
  marlo::ScoreManager manager;
  // So high an octave mark puts every note beyond the most ledger lines that are drawn.
  marlo::convertFromString(manager, R"({ \clef "treble^99" )" + test::repeated("c'16 ", kMost + 5) + "}",
                           "ly");
  // At another scale the score is laid out twice before it is drawn.
  manager.options->scale = 2;
  manager.drawScore();
  EXPECT_THAT(log.lines(), Contains(HasSubstr("nbrStaffExtender : 50")).Times(kMost));
  EXPECT_THAT(log.lines(), Contains(testing::AllOf(HasSubstr("drawStaffExtender l."),
                                                   testing::EndsWith(" left out 5 more lines from here"))));
}

TEST_F(Play, BothScreensShowTheSameExactPercentage) {
  // As doubles, 29 / 100 * 100 gives 28.999999999999996, and 57 and 58 fall short in the same way,
  // so plain truncation would show one percent less. The values rise because only a better play
  // replaces the highscore checked below.
  for (const int percent : {29, 57, 58}) {
    game->startSong(kRockSong);
    RhythmScene& screen = *game->all<RhythmScene>().front();
    screen.gameNoteScore({.judgement = "inc", .score = percent * 1.0, .maxScore = 100});
    screen.playerStopCallback();
    game->settle();
    const std::string number = std::to_string(percent);
    EXPECT_THAT(game->texts(), Contains("Score: " + number + " (" + number + " %)"));
    game->confirmName("A");
    EXPECT_THAT(game->texts(), Contains("My highscore\n" + number + " (" + number + "%)"));
  }
}

TEST_F(Play, UnreadableNotationLeadsBackToTheMap) {
  // In turn: nothing at all, JSON that breaks off, a container without tracks, and a track whose
  // content cannot be unpacked.
  for (const std::string& sheet : {std::string(), std::string("{\"tracks\": ["), test::songContainer({}),
                                   test::songContainer({{"BZh9 is not packed"}})}) {
    assets.setSheet(kRockSong, sheet);
    game->startSong(kRockSong);
    game->step();
    game->settle();
    EXPECT_TRUE(game->isOn<MapScene>()) << sheet;
  }
  EXPECT_THAT(log.lines(), Contains(HasSubstr("cannot play")).Times(4));
}

class Download : public GameTest {
 protected:
  Download() {
    // Must come before the start, which then has to request the sheet as request 0.
    assets.removeSheet(kRockSong);
    game->startSong(kRockSong);
  }

  const std::string sheet = test::songContainer({{test::kShortTune}});
};

TEST_F(Download, ASongThatIsNotAmongTheAssetsPlaysOnceItHasCome) {
  ASSERT_THAT(game->http().sent, SizeIs(1));
  EXPECT_FALSE(game->http().sent[0].queued);
  EXPECT_THAT(game->http().sent[0].request.url,
              testing::MatchesRegex("http://.*/api/v1.2/score/" + game->song(kRockSong).scoreId));
  // While the sheet is awaited, neither the buttons nor a lane key may start, pause or spoil the
  // play that follows the reply.
  game->press("bouton-pause.png");
  game->press("bouton-reset.png");
  game->pressKey(Key::D);
  game->http().reply(0, 200, sheet);
  game->step();
  EXPECT_EQ(countOf("bouton-pause.png"), 1u);
  game->playToTheEnd();
  EXPECT_THAT(game->texts(), Contains("Score: 275 (100 %)"));
}

TEST_F(Download, AReplyThatFailedOrComesAfterBackStartsNothing) {
  // The body is a playable sheet, so only the status can keep it from starting.
  game->http().reply(0, 404, sheet);
  game->step();
  EXPECT_FALSE(game->player().playing());

  // One reply comes during the fade, and one when its screen is gone and another waits for its own.
  game->startSong(kRockSong);
  game->pressKey(Key::Escape);
  game->http().reply(1, 200, sheet);
  game->settle();
  EXPECT_TRUE(game->isOn<MapScene>());
  game->startSong(kRockSong);
  // Leaves request 2 to a screen that is gone, while the new screen waits for request 3 and must
  // not take the other's sheet.
  game->startSong(kRockSong);
  game->http().reply(2, 200, sheet);
  game->step();
  EXPECT_FALSE(game->player().playing());
}

}  // namespace
