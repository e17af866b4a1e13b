/*
 * Feeds touches and keys at chosen times to a score in rhythm mode and checks the reports that
 * come back. Game starts the song in its constructor; touch steps the clock before the fingers go
 * down, because a touch is judged at the time where the clock stands, and verdicts joins the
 * reports into one string. The last test hands the playing to a bot and expects the best score.
 */
#include <gmock/gmock.h>

#include "core/base/text.h"
#include "core/player/instrument/instrument.h"
#include "core/score/scores.h"
#include "core/view/score_gui.h"
#include "tests/support/bot/bot.h"
#include "tests/support/bot/tap_schedule.h"
#include "tests/support/playback/recording_manager.h"

namespace marlo {
namespace {

using test::RecordingManager;
using testing::ElementsAre;
using testing::FieldsAre;

// c, cis, d and dis fall down the lanes 0 to 3. The first note is due at 3000 ms; a quarter lasts 500 ms.

struct Game : RecordingManager {
  explicit Game(const std::vector<test::Track>& tracks) : RecordingManager(tracks) {
    rhythmMode();
    play();
  }

  void touch(double timeMs, const std::vector<int>& lanes) {
    stepTo(timeMs);
    // The fingers stay down until the next call, and a lane that is already held is not judged
    // again.
    tapOnInstrumentView(test::fingersOn(lanes, player->instrument().canvasWidth()));
  }

  void tap(double timeMs, const std::vector<int>& lanes) {
    touch(timeMs, lanes);
    // Lifts all fingers, so that the next touch of the same lane counts as a new one.
    tapOnInstrumentView({});
  }

  /// Each judgement, followed by its points when it has any.
  std::string verdicts() const {
    std::string text;
    for (const ScoreReport& report : reports) {
      text +=
          (text.empty() ? "" : " ") + report.judgement + (report.points > 0 ? to_string(report.points) : "");
    }
    return text;
  }
};

/// The lanes that are held from a time on.
struct Touch {
  double timeMs;
  std::vector<int> lanes;
};

struct Replay {
  const char* what;
  const char* music;
  std::vector<Touch> touches;
  const char* verdicts;
  double excerptSeconds = -1;
};

TEST(Judging, Replays) {
  // Up to 33 ms off is perfect, 83 great, 166 good and, early only, 249 bad; from 100 ms late the
  // chord is missed. An excerpt of 4 s leaves out the chord due at 4000 ms, so a tap there is
  // wrong, while one of 3.001 s still lets its note at 3000 ms be hit at 3045. In "two chords in
  // one frame" d' is due at 3125 ms, so it is hit 125 ms early.
  const Replay replays[] = {
      {"on time", "c'4", {{3000, {0}}}, "perfect25"},
      {"33 ms early", "c'4", {{2967, {0}}}, "perfect25"},
      {"34 ms early", "c'4", {{2966, {0}}}, "great24"},
      {"83 ms late", "c'4", {{3083, {0}}}, "great24"},
      {"84 ms late", "c'4", {{3084, {0}}}, "good22"},
      {"166 ms early", "c'4", {{2834, {0}}}, "good22"},
      {"167 ms early", "c'4", {{2833, {0}}}, "bad20"},
      {"249 ms early", "c'4", {{2751, {0}}}, "bad20"},
      {"250 ms early", "c'4", {{2750, {0}}}, "wrong miss"},
      {"99 ms late", "c'4", {{3099, {0}}}, "good22"},
      {"100 ms late", "c'4", {{3100, {0}}}, "miss wrong"},
      {"untouched", "c'4 c'8 c'16 c'", {}, "miss miss miss miss"},
      {"every lane",
       "c'4 cis' d' dis'",
       {{3000, {0}}, {3500, {1}}, {4000, {2}}, {4500, {3}}},
       "perfect25 perfect25 perfect25 perfect25"},
      {"the wrong lane, then the right one", "c'4", {{2990, {1}}, {3000, {0}}}, "wrong perfect25"},
      {"beside the field", "c'4", {{3000, {-1, 4}}}, "miss"},
      {"two lanes at once", "<c' d'>4", {{3000, {0, 2}}}, "perfect25"},
      {"two lanes, timed by the second", "<c' d'>4", {{2800, {2}}, {3050, {2, 0}}}, "great24"},
      {"one lane of two", "<c' d'>4", {{3000, {0}}}, "miss"},
      {"one right lane and one wrong", "<c' d'>4", {{3000, {0, 1}}}, "wrong miss"},
      {"a triad asks for two lanes", "<c' d' g'>4", {{3050, {0, 2}}}, "great24"},
      {"a lifted finger is not judged", "<c' d'>4 c'", {{3000, {0, 2}}, {3500, {0}}}, "perfect25 miss"},
      {"twice in one frame", "c'4", {{3000, {0}}, {3000, {}}, {3000, {0}}}, "perfect25 wrong"},
      {"two chords in one frame", "c'16 d'", {{3000, {0}}, {3000, {2}}}, "perfect25 good22"},
      {"late over held notes",
       R"(<< { <c e>1 } \\ { r4 d'4 } >>)",
       {{3000, {0}}, {3550, {2}}},
       "perfect25 great24"},
      {"an unhit tremolo is missed once", "<c' d'>2:16", {}, "miss"},
      {"each pass of a repeat", R"(\repeat volta 2 { c'16 })", {}, "miss miss"},
      {"an excerpt", "c'4 d' c' d'", {{3000, {0}}, {4000, {0}}}, "perfect25 miss wrong", 4},
      {"late on an excerpt's last note", "c'4 d'", {{2995, {}}, {3045, {0}}}, "great24", 3.001},
  };
  for (const Replay& replay : replays) {
    Game game({{replay.music}});
    game.player->compute_perfect_score_limit(replay.excerptSeconds);
    for (const Touch& touch : replay.touches) game.touch(touch.timeMs, touch.lanes);
    game.stepTo(10'000);
    EXPECT_EQ(game.verdicts(), replay.verdicts) << replay.what;
    EXPECT_EQ(game.stops, 1) << replay.what;
  }
}

TEST(Judging, TheMultiplierFollowsTheStreak) {
  Game game({{R"(\repeat unfold 40 { c'4 })"}});
  for (int chord = 0; chord < 33; ++chord) game.tap(3000 + 500 * chord, {0});
  // Skips the chord at 3000 + 33 x 500 = 19500 ms, which breaks the streak, and hits the next.
  game.tap(20'000, {0});

  const std::pair<size_t, int> multipliers[] = {{5, 1},  {6, 2},  {10, 2}, {11, 3}, {20, 3},
                                                {21, 4}, {30, 4}, {31, 5}, {33, 5}};
  for (const auto& [streak, multiplier] : multipliers) {
    EXPECT_EQ(game.reports.at(streak - 1).multiplier, multiplier) << streak;
    EXPECT_EQ(game.reports.at(streak - 1).points, 25 * multiplier) << streak;
  }
  ASSERT_EQ(game.reports.size(), 35u);
  // 33 hits give 5 x 25 + 5 x 50 + 10 x 75 + 10 x 100 + 3 x 125 = 2500, and all 40 would give 2125
  // + 10 x 125 = 3375. The longest streak, 33, outlasts the miss.
  EXPECT_THAT(game.reports[33], FieldsAre("miss", 0, 0, 2500, 1, 33 / 40.0, 3375, 3, 33));
  EXPECT_THAT(game.reports[34], FieldsAre("perfect", 25, 1, 2525, 1, 34 / 40.0, 3375, 3, 33));
}

TEST(Judging, Stars) {
  // The steps lie at 15, 30 and 60 percent of the best score, and each limit already earns its
  // star.
  const std::pair<double, int> cases[] = {{0, 0}, {149, 0}, {150, 1}, {299, 1}, {300, 2}, {599, 2}, {600, 3}};
  for (const auto& [score, stars] : cases) EXPECT_EQ(get_star_from_score(score, 1000), stars) << score;
  EXPECT_EQ(get_star_from_score(10, 0), 0);
}

TEST(Judging, ARestartClearsTheScoreWithoutAMissAndReopensTheChords) {
  Game game({{"c'4 d'"}});
  game.tap(3000, {0});
  game.stepTo(3400);
  // d' at 3500 ms is still open here and must not be reported as missed. The clock runs on without
  // another play.
  game.back();
  EXPECT_THAT(game.reports.back(), FieldsAre("restart", 0, 0, 0, 1, 0, 50, 0, 0));
  game.tap(3000, {0});
  EXPECT_EQ(game.verdicts(), "perfect25 restart perfect25");
  EXPECT_EQ(game.player->instrument().judgementText, "perfect");
}

TEST(Judging, KeysAreJudgedOnceWhileHeld) {
  Game game({{"c'4 cis' dis'"}});
  game.stepTo(3000);
  // The second '1' arrives while the key is down, and '5' and 'A' are not judged, so the four
  // presses give one report.
  for (Key key : {'1', '1', '5', 'A'}) game.keyPress(key);
  game.keyRelease('&');
  game.stepTo(3500);
  game.keyPress(201);
  game.stepTo(4000);
  game.keyPress('4');
  EXPECT_EQ(game.verdicts(), "perfect25 perfect25 wrong");
}

TEST(Judging, TouchesDoNotCountWhilePaused) {
  Game game({{"c'4"}});
  game.stepTo(3000);
  game.pause();
  game.tap(3000, {0});
  EXPECT_EQ(game.verdicts(), "");
}

TEST(Judging, FingersLiftedDuringAPauseDoNotSwallowTheNextTap) {
  Game game({{"<c' d'>4 c'"}});
  game.touch(3000, {0, 2});
  game.pause();
  // The lift must be noted although touches are not judged during a pause; otherwise lane 0 would
  // still count as held at 3500 ms and c' would be missed.
  game.tapOnInstrumentView({});
  game.play();
  game.tap(3500, {0});
  EXPECT_EQ(game.verdicts(), "perfect25 perfect25");
}

TEST(Judging, FollowsAViewThatTheHostPutsIn) {
  Game game({{"c'4"}, {"d'4"}});
  game.setScoreGui(std::make_shared<ScoreGui>(game.scores->parts[1]));
  // Lane 2 fits the d' of the second part. Judged against the c' of the first, the tap would be
  // wrong.
  game.tap(3000, {2});
  EXPECT_EQ(game.verdicts(), "perfect25");
}

TEST(Judging, TheUsersPartIsSilentFromAMistakeToTheNextHit) {
  Game game({{"c'4 d' c' d'"}, {"g1"}});
  game.tap(2990, {0});
  game.stepTo(3100);
  EXPECT_THAT(game.takeSounds(), ElementsAre("+60 t0 v127", "+55 t1 v127"));
  game.tap(3100, {3});
  EXPECT_THAT(game.takeSounds(), ElementsAre("-60 t0"));
  game.tap(3990, {0});
  game.stepTo(4000);
  // d' at 3500 ms starts at volume 0 because of the wrong tap, and the hit at 3990 ms brings c'
  // back at 127.
  EXPECT_THAT(game.takeSounds(), ElementsAre("-60 t0", "+62 t0 v0", "-62 t0", "+60 t0 v127"));
}

TEST(Bot, ScoresTheBestPossibleScoreAtAnyFrameRate) {
  struct Case {
    const char* music;
    double best;
    double excerptSeconds = -1;
  };
  // Best scores count chords: 7 give 5 x 25 + 2 x 50 = 225, and the repeat has 5 x 11 = 55, which
  // give 2125 + 25 x 125 = 5250. The excerpt of 4.5 s holds the three chords before 4500 ms.
  const Case cases[] = {
      {"c'4 d' e' f' g' a' b'", 225},
      {R"(\tempo 4 = 173 \repeat volta 5 { c'16 d' dis' c' <c' f'>8 <d' fis' a'> \times 2/3 { e'8 f' g' } a'32 b' })",
       5250},
      {R"(<< { c'4 d'8 e' f'2~ f'4 } \\ { <c e>2 r8 g8 a4 b } >>)", 225},
      {R"(\grace { d'16 } c'4 <c' f' a'>\arpeggio d'-. \deadNote e' <c' d'>2:16)", 125},
      {R"(<< { c'1\trill } \\ { e4 f g a } >>)", 100},
      {"c'4 d' e' f' g' a' b'", 75, 4.5},
  };
  for (const Case& song : cases) {
    // At 30 frames a second a frame lasts 33.3 ms, so the 66 ms in which a chord is perfect still
    // hold one.
    for (double framesPerSecond : {30, 60, 144}) {
      SCOPED_TRACE(song.music + (" at " + to_string(framesPerSecond)));
      RecordingManager manager({{song.music}, {song.music}});
      manager.selectTrack(1);
      const ScoreReport result = test::playWithBot(manager, framesPerSecond, song.excerptSeconds);
      manager.stepTo(60'000);
      EXPECT_EQ(result.maxScore, song.best);
      EXPECT_EQ(result.score, song.best);
      for (const ScoreReport& report : manager.reports) EXPECT_EQ(report.judgement, "perfect");
    }
  }
}

}  // namespace
}  // namespace marlo
