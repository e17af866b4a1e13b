/*
 * Drives the genre list and the song maps by touch, then buys songs and genres with stars, judging
 * the outcome by the labels and sprites on screen, the last reported screen view and the wallet.
 * Lists adds raw touches and label heights to GameTest, while Unlocking uses GameTest as it is.
 * The prices and balances below rest on a wallet that starts with 2 stars.
 */
#include "game/scenes/map_scene.h"
#include "game/scenes/rhythm_scene.h"
#include "game/scenes/unlock_scenes.h"
#include "tests/game/screens/game_test.h"

namespace {

class Lists : public GameTest {
 protected:
  float heightOf(const std::string& text) { return game->label(text).placementOnScreen().origin.y; }

  /// Within one button, so that only the distance tells a tap from a drag.
  void dragOn(const std::string& text, float rise) {
    // Read anew for each drag, so that a list moved by the drag before is still touched on its
    // label.
    const engine::Point start{768, heightOf(text)};
    game->touch(engine::TouchPhase::Began, start);
    game->touch(engine::TouchPhase::Moved, start + engine::Point{0, rise});
    game->touch(engine::TouchPhase::Ended, start + engine::Point{0, rise});
    game->settle();
  }
};

// The limit is exact: a finger that moved 50 points no longer taps, while one that moved 49 still
// opens the genre.
TEST_F(Lists, ADragOfFiftyPointsIsNotATap) {
  dragOn("POP", 50);
  EXPECT_FALSE(game->isOn<MapScene>());
  dragOn("POP", 49);
  EXPECT_EQ(lastScreenView(), "scene_Pop");
}

TEST_F(Lists, GenresScrollUnderTheTitleAsFarAsTheLastOneAndBack) {
  const float top = heightOf("ROCK");
  for (int drag = 0; drag < 5; ++drag) game->drag({768, 300}, {768, 700});
  EXPECT_THAT(heightOf("ANIME"), testing::AllOf(testing::Gt(100), testing::Le(121)));
  EXPECT_FALSE(game->label("ROCK").isShown());
  EXPECT_FALSE(game->sprite("fleche.png").isShown());
  EXPECT_NEAR(game->sprite("bouton-parametres.png").placementOnScreen().origin.y, 120, 0.1);

  game->drag({768, 1300}, {768, 300});
  EXPECT_EQ(heightOf("ROCK"), top);
  EXPECT_TRUE(game->label("ROCK").isShown());
  // A blinking arrow could happen to be visible at a single look.
  for (int look = 0; look < 3; ++look) {
    game->wait(0.4);
    EXPECT_TRUE(game->sprite("fleche.png").isShown()) << "it no longer blinks";
  }
}

TEST_F(Lists, OnlyALongMapScrollsAndItsHeaderHidesWhatGoesUnderIt) {
  game->choose("METAL");
  game->drag({100, 300}, {100, 900});
  EXPECT_EQ(heightOf(game->song(40).title), 1484);
  EXPECT_EQ(heightOf(game->song(37).title), 434);
  EXPECT_EQ(countOf("fleche.png"), 0u);

  game->goBack();
  game->choose("ROCK");
  game->drag({100, 300}, {100, 800});
  // The drag has moved this title under the header, so a tap at its height must open no song.
  game->tap({768, heightOf(game->song(kRockSong).title)});
  game->settle();
  EXPECT_TRUE(game->isOn<MapScene>());
  game->choose(game->song(0).title);
  EXPECT_EQ(lastScreenView(), "rhythm_scene_unlock_" + game->song(0).scoreId);
}

using Unlocking = GameTest;

TEST_F(Unlocking, ASongCostsTwoStarsOnceEvenForADoubleClick) {
  // From 2 stars to 5: one payment of 2 leaves the 3 expected after the restart, a second would
  // leave 1.
  MarloController::instance()->addStar(3);
  game->chooseSong(kLockedRockSong);
  EXPECT_THAT(game->texts(), IsSupersetOf({"Unlocking\nthis song\nwill require:", "2 stars"}));
  game->tap(game->sprite("bouton-check.png"));
  game->press("bouton-check.png");
  EXPECT_TRUE(game->isOn<RhythmScene>());
  EXPECT_THAT(game->java().callsOf("sendScreen"),
              Contains("unknown_song_ok_" + game->song(kLockedRockSong).scoreId));

  restart();
  EXPECT_EQ(game->wallet(), 3);
  game->chooseSong(kLockedRockSong);
  EXPECT_TRUE(game->isOn<RhythmScene>());
}

TEST_F(Unlocking, AGenreCostsFourEarnedStarsAndBringsItsEasiestSong) {
  // Four chords earn 2 stars on top of the first 2, just the price of a genre.
  playAndConfirm(kRockSong, 4);
  ASSERT_EQ(game->wallet(), 4);
  game->goToTitle();
  game->choose("ANIME");
  EXPECT_THAT(game->texts(), Contains("4 stars"));
  game->press("bouton-check.png");
  EXPECT_EQ(lastScreenView(), "scene_Anime");
  EXPECT_THAT(game->texts(), Contains("x 0"));
  EXPECT_EQ(countOf("verrou-closed.png"), 4u);
  EXPECT_TRUE(game->song(55).isUnlock());
  game->goBack();
  EXPECT_EQ(countOf("verrou-closed.png"), 2u);
}

TEST_F(Unlocking, WithTooFewStarsTheButtonOnlyLeadsBack) {
  MarloController::instance()->addStar(-1);
  game->choose("INTERNET");
  EXPECT_THAT(game->texts(), Contains("You need 4 stars\nto unlock\nthis genre :("));
  game->press("bouton-check.png");
  EXPECT_EQ(lastScreenView(), "first_scene");

  game->chooseSong(kLockedRockSong);
  EXPECT_THAT(game->texts(), Contains("You need 2 stars\nto unlock\nthis song :("));
  game->press("bouton-check.png");
  EXPECT_EQ(lastScreenView(), "scene_Rock");
  EXPECT_EQ(game->wallet(), 1);
  EXPECT_FALSE(game->song(kLockedRockSong).isUnlock());
}

TEST_F(Unlocking, TheWalletIsCheckedAgainAtThePurchase) {
  game->chooseSong(kLockedRockSong);
  // The offer opened while 2 stars could pay for it. Now 1 is left, so the purchase must fail
  // without taking a star.
  MarloController::instance()->addStar(-1);
  game->press("bouton-check.png");
  EXPECT_TRUE(game->isOn<MoreStarScene>());
  EXPECT_EQ(lastScreenView(), "unknown_song_ko_" + game->song(kLockedRockSong).scoreId);
  EXPECT_EQ(game->wallet(), 1);
  EXPECT_FALSE(game->song(kLockedRockSong).isUnlock());
}

}  // namespace
