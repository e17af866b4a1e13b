/*
 * Keeps the player's stars, bests and switches in the settings store, and plays the menu music.
 * The one controller is made at the first `instance`, which also schedules the reminders anew.
 * Earned stars, rewards and payments all go through `addStar`. The two switches are read from the
 * store once and then kept in members, which `set` updates together with the store.
 */
#include "game/controller/marlo_controller.h"

#include <array>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "game/bridges/device_info.h"
#include "game/bridges/local_notification.h"
#include "game/bridges/sibling_apps.h"
#include "game/build_settings.h"
#include "game/catalogue/song_book.h"
#include "game/catalogue/stored_keys.h"
#include "platform/engine/engine.h"

std::string g_genre;

namespace {

constexpr int kStarsAtFirstLaunch = 2;
constexpr int kStarsPerSiblingApp = 5;
constexpr float kVibrationSeconds = 0.02f;
constexpr float kMusicVolume = 0.05f;
constexpr int kSecondsPerDay = 86400;

struct Reminder {
  int id;
  int days;
  const char* text;
};

constexpr auto kReminders = std::to_array<Reminder>({
    {1, 1, "Don't forget to train your rhythm skills today"},
    {2, 7, "Play Plinkoro and feed the marlo!"},
    {3, 15, "Get 3 stars on one of our difficult songs!"},
});

std::unique_ptr<MarloController> theController;

// Counts the delays from now, so each start of the controller pushes the reminders back: after a
// start on day 5, the 7 day one is due on day 12. Its delay is 7 * 86400 = 604800 seconds.
void postponeReminders() {
  for (const Reminder& reminder : kReminders) LocalNotification::cancel(reminder.id);
  for (const Reminder& reminder : kReminders) {
    LocalNotification::show(reminder.text, reminder.days * kSecondsPerDay, reminder.id);
  }
}

}  // namespace

MarloController* MarloController::instance() {
  if (!theController) theController.reset(new MarloController);
  return theController.get();
}

void MarloController::destroyInstance() { theController.reset(); }

MarloController::MarloController()
    : CommonMarloController(build_settings::trackingId(), build_settings::secondTrackingId()),
      musicOn_(engine::settings().getBool(stored::kMusic, true)),
      vibrateOn_(engine::settings().getBool(stored::kVibrate, true)) {
  postponeReminders();
}

int MarloController::getNbrStar() const {
  // A wallet that was never written reads as 2. The first `addStar` stores the sum, so a reward of
  // 5 leaves 7, and the default no longer counts.
  return engine::settings().getInt(stored::kWallet, kStarsAtFirstLaunch);
}

void MarloController::addStar(int stars) {
  // Added as doubles, since the sum of two ints could overflow. A payment comes as a negative
  // number.
  engine::settings().setInt(stored::kWallet, marlo::truncated(static_cast<double>(getNbrStar()) + stars));
}

bool MarloController::storeBest(const PlayResult& play) {
  const Song& song = SongBook::instance()->getSong(play.songIndex);
  // A tie is no new best. This comes before the stars, so a play that earns more of them without a
  // higher score pays nothing.
  if (play.score <= song.getHighScore()) return false;
  // Pays only the difference: going from 1 star to 3 adds 2 to the wallet. A better score with
  // fewer stars keeps the old count.
  if (const int starsBefore = song.getNbrStar(); play.stars > starsBefore) {
    addStar(play.stars - starsBefore);
    song.setNbrStar(play.stars);
  }
  const std::string songKey = song.getSongId();
  engine::Settings& settings = engine::settings();
  settings.setInt(songKey + stored::kBestScore, play.score);
  settings.setInt(songKey + stored::kBestStreak, play.longestStreak);
  settings.setInt(songKey + stored::kBestPercent, play.wholePercent());
  // The flag may still be true from an older best, which says nothing of this one.
  settings.setBool(songKey + stored::kBestIsSent, false);
  return true;
}

void MarloController::rewardSiblingApps() {
  // The exchange empties the list, so each report is handled once.
  for (const std::string& package : std::exchange(SiblingApps::instance()->reportedPackages, {})) {
    MARLO_INFO("CHECKING KEY FOR PACKAGE:" + package);
    // The flag is set within the loop, so a package reported twice in one batch still pays once.
    if (engine::settings().getBool(package)) continue;
    addStar(kStarsPerSiblingApp);
    engine::settings().setBool(package, true);
  }
}

std::string MarloController::getDeviceId() const { return DeviceInfo::instance()->getDeviceId(); }

void MarloController::set(bool music, bool vibrate) {
  engine::settings().setBool(stored::kMusic, music);
  engine::settings().setBool(stored::kVibrate, vibrate);
  // Has to come before the music is started, since `playBackgroundMusic` returns at once while
  // `musicOn_` is false.
  musicOn_ = music;
  vibrateOn_ = vibrate;
  if (music) {
    playBackgroundMusic();
  } else {
    stopBackgroundMusic();
  }
}

void MarloController::vibrate() const {
  if (vibrateOn_) engine::device().vibrate(kVibrationSeconds);
}

void MarloController::playBackgroundMusic() const {
  // Music that is already playing is left alone, so going from one menu screen to the next does
  // not restart it.
  if (!musicOn_ || engine::music().isPlaying()) return;
  engine::music().setVolume(kMusicVolume);
  engine::music().playLooping("marlorhythm/menu-music.wav");
}

void MarloController::stopBackgroundMusic() const {
  if (engine::music().isPlaying()) engine::music().stop();
}
