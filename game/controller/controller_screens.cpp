/*
 * Opens the game's screens and charges stars for what is locked. A locked song or genre leads to
 * its unlock screen instead of the one asked for. `unlockSong` and `unlockGenre` take the payment,
 * set the flag and open the same screen again, which then finds it unlocked. Screens that need
 * server replies or life cycle events go through `showAsCurrent`; the rest leave no current layer.
 */
#include "core/base/log.h"
#include "game/bridges/sibling_apps.h"
#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/final_scene.h"
#include "game/scenes/first_scene.h"
#include "game/scenes/high_scores_scene.h"
#include "game/scenes/map_scene.h"
#include "game/scenes/other_apps_scene.h"
#include "game/scenes/rhythm_scene.h"
#include "game/scenes/settings_scene.h"
#include "game/scenes/unlock_scenes.h"

void MarloController::openRhythmFirstScene() {
  playBackgroundMusic();
  logGoogleAnalytics("first_scene");
  // Before the screen is built, so that its counter shows the reward.
  rewardSiblingApps();
  replaceScene(FirstScene::createScene());
}

void MarloController::openRhythmMapScene(const std::string& genre) {
  playBackgroundMusic();
  if (SongBook::instance()->getGenre(genre).isUnlock()) {
    logGoogleAnalytics("scene_" + genre);
    replaceScene(MapScene::createScene(genre));
  } else {
    logGoogleAnalytics("scene_unlock_" + genre);
    showAsCurrent(createScreen<UnlockGenreScene>(genre));
  }
}

void MarloController::openRhythmRhythmScene(int index, bool tutorialAllowed) {
  // An index outside the catalogue throws here, before the music or the screen has changed.
  const Song& song = SongBook::instance()->getSong(index);
  MARLO_INFO(song.title + (song.isUnlock() ? " 1" : " 0"));
  if (song.isUnlock()) {
    logGoogleAnalytics("rhythm_scene_" + song.scoreId);
    // Only a song that is about to be played stops the menu music; the unlock screen leaves it
    // running.
    stopBackgroundMusic();
    showAsCurrent(createScreen<RhythmScene>(index, tutorialAllowed));
  } else {
    logGoogleAnalytics("rhythm_scene_unlock_" + song.scoreId);
    showAsCurrent(createScreen<UnlockSongScene>(song));
  }
}

void MarloController::openRhythmFinalScene(const PlayResult& play) {
  replaceScene(FinalScene::createScene(play));
}

void MarloController::openRhythmHighScore(const PlayResult& play) {
  playBackgroundMusic();
  const auto screen = createScreen<HighScoresScene>(play);
  showAsCurrent(screen);
  // By now the screen is the current layer, which `highScoresOf` needs to find it when a reply
  // comes.
  screen->afterInit();
}

void MarloController::openRhythmSettingsScene() { replaceScene(SettingsScene::createScene()); }

void MarloController::openOtherAppsScene() {
  replaceScene(OtherAppsScene::createScene());
  logGoogleAnalytics("other_apps");
}

void MarloController::openMoreStarScene() { showAsCurrent(createScreen<MoreStarScene>()); }

void MarloController::openCorvanePartition(int index) {
  const std::string& scoreId = SongBook::instance()->getSong(index).scoreId;
  logGoogleAnalytics("corvane_" + scoreId);
  SiblingApps::instance()->openCorvane(scoreId);
}

// Either takes the price and returns true, or opens the screen for more stars and returns false.
// On false the caller has to stop, or it would unlock for nothing and replace that screen. With
// exactly the price in the wallet, the payment succeeds and leaves 0.
bool MarloController::pay(int price, const std::string& kind, const std::string& name) {
  const bool affordable = getNbrStar() >= price;
  logGoogleAnalytics("unknown_" + kind + (affordable ? "_ok_" : "_ko_") + name);
  if (affordable) {
    addStar(-price);
  } else {
    openMoreStarScene();
  }
  return affordable;
}

void MarloController::unlockSong(int index) {
  const Song& song = SongBook::instance()->getSong(index);
  if (!pay(kSongPrice, "song", song.scoreId)) return;
  // Set before the screen is opened, since `openRhythmRhythmScene` asks `isUnlock` and would lead
  // back to the unlock screen.
  song.unlock();
  openRhythmRhythmScene(index, true);
}

void MarloController::unlockGenre(const std::string& name) {
  if (!pay(kGenrePrice, "genre", name)) return;
  const Genre& genre = SongBook::instance()->getGenre(name);
  genre.unlock();
  // The last song is the easiest, so a new genre starts with something to play. A name that
  // `getGenre` did not know gives an empty genre, on which `back` would be undefined.
  if (!genre.songs.empty()) genre.songs.back()->unlock();
  openRhythmMapScene(name);
}
