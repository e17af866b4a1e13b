/*
 * Declares the screen that createScene builds and wraps in a scene; songButtons_ keeps the buttons
 * that onScrolled has to show or hide.
 */
#pragma once

#include "game/scenes/list_layout.h"

/// The songs of one genre, the easiest on top.
class MapScene : public ListLayout {
 public:
  static std::shared_ptr<engine::Scene> createScene(const std::string& genre) {
    return sceneWith(createScreen<MapScene>(genre));
  }

  void my_init(const std::string& genre);

 private:
  void addHeader(const std::string& genre);
  void addButtonSong(int y, const Song& song);
  void onScrolled(float offset) override;

  std::vector<engine::Button*> songButtons_;
};
