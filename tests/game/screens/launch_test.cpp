/*
 * Checks what a player meets around the title screen: the first launch, settings, start modes and
 * the advertised sibling apps. The fixture has already launched a new installation when a test
 * begins. Calling restart builds another game on the same data folder, so whatever is still there
 * afterwards came from storage. Several tests change the assets or the reported packages first and
 * then look at the screen, the wallet or the recorded device calls.
 */
#include <filesystem>
#include <set>

#include "core/base/files.h"
#include "core/player/synth_driver.h"
#include "game/application.h"
#include "game/bridges/sibling_apps.h"
#include "game/scenes/first_scene.h"
#include "tests/game/screens/game_test.h"

namespace {

using Launch = GameTest;

TEST_F(Launch, TheFirstOneShowsTheGenresTwoStarsAndThreeLocks) {
  EXPECT_THAT(game->texts(), ElementsAre("ROCK", "CLASSIC", "ELECTRO", "POP", "SOUNDTRACK", "METAL",
                                         "INTERNET", "VIDEO GAMES", "ANIME", "x 2"));
  EXPECT_EQ(countOf("verrou-closed.png"), 3u);
  std::vector<int> unlocked;
  // Looks at all 56 songs, so an extra unlocked one would fail too. The six found agree with nine
  // genres of which three are locked.
  for (int index = 0; index < 56; ++index) {
    if (game->song(index).isUnlock()) unlocked.push_back(index);
  }
  EXPECT_THAT(unlocked, ElementsAre(8, 13, 19, 26, 36, 40));

  EXPECT_TRUE(engine::music().isPlaying());
  EXPECT_THAT(game->java().callsOf("sendScreen"), ElementsAre("marlorhythm", "first_scene"));
  // The ids cancelled are the three shown below, so no reminder of an earlier launch stays beside
  // its new copy.
  EXPECT_THAT(game->java().callsOf("cancelLocalNotification"), ElementsAre("1", "2", "3"));
  EXPECT_THAT(game->java().callsOf("show"),
              ElementsAre("Don't forget to train your rhythm skills today|86400|1",
                          "Play Plinkoro and feed the marlo!|604800|2",
                          "Get 3 stars on one of our difficult songs!|1296000|3"));
  game->goBack();
  EXPECT_TRUE(engine::director().isQuitting());
}

TEST_F(Launch, EveryGenreHasAMascotOfItsOwn) {
  std::set<std::string> mascots;
  for (const Genre& genre : SongBook::instance()->genres()) {
    // The set drops duplicates, so nine entries mean that no two genres share a picture.
    mascots.insert(MyLayout::getGenreImagePath(genre.name));
  }
  EXPECT_THAT(mascots, SizeIs(9));
  for (const std::string& mascot : mascots) EXPECT_TRUE(engine::files().hasAsset(mascot)) << mascot;
}

TEST_F(Launch, AMissingSoundFontAssetLeavesTheCopyOfTheLastLaunch) {
  const std::string copy = data / marlo::kSoundFontFileName;
  // Measured before the asset is removed, because there is nothing to compare with afterwards.
  const auto size = std::filesystem::file_size(assets.folder() + "/common/" + marlo::kSoundFontFileName);
  ASSERT_EQ(std::filesystem::file_size(copy), size);
  assets.removeSoundFont();
  restart();
  EXPECT_TRUE(game->isOn<FirstScene>());
  // An equal size shows that the failed copy neither deleted nor emptied the old file.
  EXPECT_EQ(std::filesystem::file_size(copy), size);
}

TEST_F(Launch, AStartModeSkipsTheTitleAndTheTutorial) {
  // The fixture's game must be gone before a second engine starts on the same data folder.
  game.reset();
  test::HeadlessEngine direct(data.path(), assets.folder());
  direct.launch(std::make_unique<GameApplication>("play"));
  EXPECT_THAT(direct.texts(), testing::AllOf(Contains("Score: 0"), Not(Contains("How to play?"))));
  direct.pressKey(engine::Key::Escape);
  direct.settle();
  EXPECT_THAT(direct.texts(), Contains("Rock"));
}

TEST_F(Launch, SettingsActAtOnceAndAreKeptOverARestart) {
  game->press("bouton-parametres.png");
  const std::vector<engine::Sprite*> switches = game->sprites("bouton-on.png");
  ASSERT_THAT(switches, SizeIs(2));
  // The music stops when the finger goes down, before it is lifted.
  game->touch(engine::TouchPhase::Began, switches[0]->position());
  EXPECT_FALSE(engine::music().isPlaying());
  // Lifting the finger away from the switches must leave vibration on.
  game->touch(engine::TouchPhase::Ended, {0, 0});
  EXPECT_TRUE(MarloController::instance()->vibrateOn());
  game->tap(*switches[1]);
  game->press("bouton-check.png");
  EXPECT_TRUE(game->isOn<FirstScene>());

  // Both settings are off by now and have to be read back from storage.
  restart();
  EXPECT_FALSE(engine::music().isPlaying());
  game->startSong(kRockSong);
  game->hitChords(2);
  EXPECT_THAT(game->device().vibrations, IsEmpty());
  game->goToTitle();
  game->press("bouton-parametres.png");
  ASSERT_EQ(countOf("bouton-off.png"), 2u);
  game->tap(*game->sprites("bouton-off.png").front());
  EXPECT_TRUE(engine::music().isPlaying());
}

TEST_F(Launch, ASiblingAppIsAdvertisedAndPaysOnce) {
  game->press("bouton-corvane.png");
  EXPECT_THAT(game->texts(), Contains("Corvane"));
  game->press("bouton-tickorra-off.png");
  EXPECT_THAT(game->texts(), testing::AllOf(Contains("Tickorra"), Not(Contains("Corvane"))));
  game->press("bouton-playstore.png");
  EXPECT_EQ(lastScreenView(), "rhythm_store_metronome");
  EXPECT_THAT(game->device().openedUrls,
              ElementsAre(testing::AllOf(HasSubstr("tickorra"), testing::EndsWith("utm_medium%3Dplinkoro"))));
  // Opening the store page pays nothing by itself.
  EXPECT_EQ(game->wallet(), 2);

  // The same package twice pays 5 stars once: 2 + 5 = 7.
  SiblingApps::instance()->reportedPackages = {"an.app", "an.app"};
  game->goBack();
  EXPECT_THAT(game->texts(), Contains("x 7"));
  // The first package is remembered as paid across the restart, so only the new one adds 5: 7 + 5
  // = 12.
  SiblingApps::instance()->reportedPackages = {"an.app", "another.app"};
  restart();
  EXPECT_EQ(game->wallet(), 12);
}

}  // namespace
