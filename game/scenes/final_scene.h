#pragma once

#include "game/catalogue/play_result.h"
#include "game/scenes/my_layout.h"

namespace engine {
class EditBox;
}

/// The results of a play, and the player's name. A play that beats the song's best is stored at once, with
/// its stars; the name and the upload wait for the check button.
class FinalScene : public MyLayout {
 public:
  static std::shared_ptr<engine::Scene> createScene(const PlayResult& play) {
    return sceneWith(createScreen<FinalScene>(play));
  }

  void my_init(const PlayResult& play);
  /// Does nothing: the only way on is the one that stores the result.
  void back() override {}

 private:
  void addNameBox();
  void addBigStars(int starsBefore);
  void announce(int earnedStars, int walletBefore);
  void menuBouton();

  PlayResult play_;
  engine::EditBox* nameBox_ = nullptr;
};
