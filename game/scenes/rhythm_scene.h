#pragma once

#include "game/scenes/instrument_scene.h"

/// The play screen as the game shows it: with the tutorial, pause and restart, and the way to the results.
class RhythmScene : public InstrumentScene {
 public:
  /// A tutorial that is not allowed is skipped from now on.
  void my_init(int index, bool tutorialAllowed);

  /// Opens the song map.
  void back() override;
  /// Opens the results.
  void playerStopCallback() override;

 private:
  void togglePause();
  void restart();

  /// Shows the next page or, after the last, starts the song.
  void nextStepTutorial();
  void showTutorialPage(size_t page);
  engine::Sprite& addTutorialBottomImage(const std::string& picture);
  bool inTutorial() const { return !tutorialNodes_.empty(); }

  void onTouchBegan(const std::vector<engine::Touch>& touches) override;
  void onTouchEnded(const std::vector<engine::Touch>& touches) override;

  engine::Button* pauseButton_ = nullptr;
  std::vector<engine::Node*> tutorialNodes_;
  size_t nextTutorialPage_ = 0;
};
