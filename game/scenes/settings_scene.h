/*
 * Declares a screen whose toggles write to the controller and then call showSettings, which needs
 * both buttons, null until my_init has made them.
 */
#pragma once

#include "game/scenes/my_layout.h"

/// The switches for the music and the vibration.
class SettingsScene : public MyLayout {
 public:
  static std::shared_ptr<engine::Scene> createScene() { return sceneWith(createScreen<SettingsScene>()); }

  void my_init();

 private:
  engine::Button& addSwitch(const std::string& name, double y, std::function<void()> toggle);
  void toggle_auto();
  void toggle_vibrate();
  void showSettings();

  engine::Button* musicButton_ = nullptr;
  engine::Button* vibrateButton_ = nullptr;
};
