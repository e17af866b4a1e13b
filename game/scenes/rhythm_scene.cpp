/*
 * Runs the play screen from the tutorial, through the song, to the results. my_init sets up the
 * instrument and the buttons, then calls nextStepTutorial, which shows a page or, when none is
 * left, opens the song. The nodes of the current page are kept in tutorialNodes_, and while that
 * list is not empty, touches turn pages instead of reaching the instrument. A stored flag lets
 * later visits go straight to the song.
 */
#include "game/scenes/rhythm_scene.h"

#include <array>

#include "core/base/log.h"
#include "game/catalogue/song_book.h"
#include "game/catalogue/stored_keys.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"
#include "game/scenes/score_manager.h"
#include "platform/engine/engine.h"

namespace {

constexpr char kPauseButton[] = "marlorhythm/boutons/bouton-pause.png";

struct TutorialPage {
  /// One for each of kTutorialLineHeights; null where the page has none.
  std::array<const char*, 3> lines;
  const char* picture;
};

// Shares of the screen height. A null line leaves its place empty, so a page with just a third
// line shows it at 0.55.
constexpr std::array kTutorialLineHeights{0.65, 0.6, 0.55};

constexpr auto kTutorial = std::to_array<TutorialPage>({
    {{nullptr, "Tap here when a fish reaches", "the mouth of a marlofish"}, "marlorhythm/tuto/tuto-1.png"},
    {{"Don't miss notes.", "Do the longest streak to", "earn more points!"}, "marlorhythm/tuto/tuto-2.png"},
    {{nullptr, nullptr, "Good Luck !"}, "marlorhythm/tuto/tuto-2.png"},
});

}  // namespace

void RhythmScene::my_init(int index, bool tutorialAllowed) {
  initInstrumentScene(index);
  MARLO_INFO("init");
  addStar();
  const auto rewind = [this] { restart(); };
  const auto pause = [this] { togglePause(); };
  addButton("marlorhythm/boutons/bouton-reset.png", rewind, 310, height() - 110, 0.5);
  pauseButton_ = &addButton(kPauseButton, pause, 510, height() - 110, 0.5);

  if (!tutorialAllowed) engine::settings().setBool(stored::kTutorial, false);
  // With no stored flag the tutorial counts as wanted. Starting past the last page makes the call
  // below open the song at once.
  if (!engine::settings().getBool(stored::kTutorial, true)) nextTutorialPage_ = kTutorial.size();
  nextStepTutorial();
}

void RhythmScene::back() {
  stop();
  menu_click();
  MarloController::instance()->openRhythmMapScene(g_genre);
}

void RhythmScene::playerStopCallback() {
  MARLO_INFO("InstrumentScene::playerStopCallback");
  stop();
  MarloController::instance()->openRhythmFinalScene(result());
}

void RhythmScene::togglePause() {
  // The song is opened after the tutorial, so until then there may be none to pause.
  if (!hasSong()) return;
  if (scoreManager()->player->playing()) {
    pauseButton_->setPicture(picture::kPlayButton);
    scoreManager()->pause();
  } else {
    pauseButton_->setPicture(kPauseButton);
    scoreManager()->play();
  }
}

void RhythmScene::restart() {
  // This back() is the score manager's, not the screen's own, which would leave for the map.
  if (hasSong()) scoreManager()->back();
}

void RhythmScene::nextStepTutorial() {
  // The list is emptied here and refilled only by a new page, so inTutorial() is false by the time
  // the song opens.
  for (engine::Node* node : std::exchange(tutorialNodes_, {})) node->removeFromParent();
  if (nextTutorialPage_ == kTutorial.size()) {
    openWithId(song().scoreId, song().track);
    return;
  }
  showTutorialPage(nextTutorialPage_++);
  // The flag is stored when the third page appears, not when it is closed. A player who leaves on
  // the first or second page meets the tutorial again the next time it is allowed.
  if (nextTutorialPage_ == kTutorial.size()) engine::settings().setBool(stored::kTutorial, false);
}

void RhythmScene::showTutorialPage(size_t page) {
  tutorialNodes_ = {&addBackGroundTuto("marlorhythm/tuto/background-tuto.png")};
  for (engine::Node* node : addSign("How to play?", "game tutorial", kTutorialZ))
    tutorialNodes_.push_back(node);
  tutorialNodes_.push_back(
      &addAnimation("marlorhythm/tuto/animation-tuto-", 6, width() * 0.15, height() * 0.55 - 192.75));
  for (size_t line = 0; line < kTutorialLineHeights.size(); ++line) {
    const char* text = kTutorial[page].lines[line];
    if (text)
      tutorialNodes_.push_back(
          &addLabel(text, 60, middleX(), height() * kTutorialLineHeights[line], kTutorialZ));
  }
  tutorialNodes_.push_back(&addTutorialBottomImage(kTutorial[page].picture));
}

engine::Sprite& RhythmScene::addTutorialBottomImage(const std::string& picture) {
  engine::Sprite& sprite = addImg(picture, 0, 0, 1, kTutorialZ);
  sprite.setAnchor({0, 0});
  // Fills the width from the bottom left corner: a picture 540 wide on a screen of 1080 doubles.
  // The check avoids dividing by zero.
  if (sprite.size().width > 0) sprite.setScale(getRelativeSize().width / sprite.size().width);
  return sprite;
}

void RhythmScene::onTouchBegan(const std::vector<engine::Touch>& touches) {
  if (!inTutorial()) InstrumentScene::onTouchBegan(touches);
}

void RhythmScene::onTouchEnded(const std::vector<engine::Touch>& touches) {
  // The touch that closes the last page stops here, so the instrument does not hear the end of a
  // touch whose start was kept from it.
  if (inTutorial()) {
    nextStepTutorial();
  } else {
    InstrumentScene::onTouchEnded(touches);
  }
}
