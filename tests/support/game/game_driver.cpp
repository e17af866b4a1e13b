/*
 * Plays the game through taps, drags and keys, looking at the scene between them to learn where it
 * stands. The longer operations share repeatUntil, which repeats an action until a condition holds
 * and throws at a limit. startSong goes by way of chooseSong and goToTitle to the play screen;
 * hitChords and playToTheEnd then run playFrame until a chord is due or the play screen is gone.
 */
#include "tests/support/game/game_driver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/first_scene.h"
#include "game/scenes/high_scores_scene.h"
#include "game/scenes/instrument_scene.h"
#include "game/scenes/score_manager.h"
#include "tests/support/bot/tap_schedule.h"

namespace test {
namespace {

constexpr std::array kLaneKeys{engine::Key::D, engine::Key::F, engine::Key::J, engine::Key::K};
/// No screen is further than this from the title, and no list needs more drags.
constexpr int kMostSteps = 20;
// Ten minutes at 60 frames a second, which is 36000.
constexpr int kFramesOfLongestSong = 10 * 60 * 60;

void repeatUntil(const std::function<bool()>& done, int mostTimes, const std::function<void()>& act,
                 const std::string& goal) {
  // The condition is tested first, so act may not run at all, and once more after the last run
  // before this gives up.
  for (int times = 0; !done(); ++times) {
    if (times == mostTimes) throw std::runtime_error("cannot reach " + goal);
    act();
  }
}

}  // namespace

GameDriver::GameDriver(const std::string& dataFolder, const std::string& assetFolder,
                       std::shared_ptr<engine::HttpClient> network)
    : HeadlessEngine(dataFolder, assetFolder, std::move(network)) {
  launch(engine::createApplication());
}

const Song& GameDriver::song(int index) { return SongBook::instance()->getSong(index); }

int GameDriver::wallet() { return MarloController::instance()->getNbrStar(); }

bool GameDriver::isPlaying() {
  const auto* screen = dynamic_cast<InstrumentScene*>(MarloController::instance()->getMyLayout());
  return screen && screen->scoreManager();
}

marlo::ScorePlayer& GameDriver::player() {
  if (!isPlaying()) throw std::runtime_error("the play screen is not running");
  // isPlaying has just checked the layout's type and its score manager, and the static cast relies
  // on both.
  return *static_cast<InstrumentScene*>(MarloController::instance()->getMyLayout())->scoreManager()->player;
}

void GameDriver::press(const std::string& pictureEnding) {
  tap(sprite(pictureEnding));
  settle();
}

void GameDriver::choose(const std::string& text) {
  // The reference is held across the drags, so the list must keep this label's node while it
  // scrolls.
  const engine::Label& target = label(text);
  const auto isInReach = [&] { return target.placementOnScreen().origin.y > 50; };
  repeatUntil(
      isInReach, kMostSteps,
      [&] {
        drag({768, 400}, {768, 800});
      },
      text);
  tap(target);
  settle();
}

void GameDriver::goBack() {
  pressKey(engine::Key::Escape);
  settle();
}

void GameDriver::goToTitle() {
  repeatUntil([&] { return isOn<FirstScene>(); }, kMostSteps, [&] { goBack(); }, "the title screen");
}

void GameDriver::chooseSong(int index) {
  goToTitle();
  std::string genre = song(index).genre;
  // The label is looked up in capitals; unsigned char keeps bytes above 127 from reaching toupper
  // as negative numbers.
  std::transform(genre.begin(), genre.end(), genre.begin(),
                 [](unsigned char letter) { return std::toupper(letter); });
  choose(genre);
  choose(song(index).title);
}

void GameDriver::startSong(int index) {
  chooseSong(index);
  if (isOn<HighScoresScene>()) press("bouton-play.png");
  const auto isTutorialOver = [&] { return sprites("background-tuto.png").empty(); };
  repeatUntil(
      isTutorialOver, kMostSteps,
      [&] {
        tap({768, 1000});
      },
      "the end of the tutorial");
}

void GameDriver::hitChords(int count) {
  if (!player().playing()) throw std::runtime_error("no song is playing");
  // One frame in score time: 16.7 ms at a ratio of 1, 8.3 ms at 0.5.
  const double stepMs = kFrame * 1000.0 * player().speedRatio();
  const double startMs = player().scoreTimeMs();
  for (const Tap& chord : tapSchedule(player())) {
    // A chord less than one frame ahead is passed over and does not use up count.
    if (chord.timeMs < startMs + stepMs) continue;
    if (count-- == 0) return;
    // The play screen is asked about first, because player() throws once it is gone.
    const auto isDue = [&] { return !isPlaying() || chord.isDue(player().scoreTimeMs(), stepMs); };
    repeatUntil(isDue, kFramesOfLongestSong, playFrame, "the next chord");
    // The keys of a chord all go down before the first goes up, with no frame between.
    for (const int lane : chord.lanes) keyDown(kLaneKeys.at(lane));
    for (const int lane : chord.lanes) keyUp(kLaneKeys.at(lane));
  }
}

void GameDriver::playToTheEnd(int chordsToHit) {
  hitChords(chordsToHit);
  repeatUntil([&] { return !isPlaying(); }, kFramesOfLongestSong, playFrame, "the end of the song");
  settle();
}

void GameDriver::confirmName(const std::string& typed) {
  type(typed);
  press("bouton-check.png");
}

}  // namespace test
