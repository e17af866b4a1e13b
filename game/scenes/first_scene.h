#pragma once

#include "game/scenes/list_layout.h"

struct Genre;

/// The title screen, with the list of genres.
class FirstScene : public ListLayout {
 public:
  static std::shared_ptr<engine::Scene> createScene() { return sceneWith(createScreen<FirstScene>()); }

  void my_init();
  /// Quits the game.
  void back() override;

 private:
  void addMascots();
  void addCornerButtons();
  void addButtonGenre(int y, const Genre& genre);
  void onScrolled(float offset) override;

  /// What disappears as it scrolls up to the title.
  std::vector<engine::Node*> hideableNodes_;
};
