#pragma once

#include <string>
#include <utility>

#include "platform/engine/application.h"

/// The one object through which the engine hands control to the game.
class GameApplication : public engine::Application {
 public:
  /// `startMode` is a shortcut past the title screen: "map_rock" or "play".
  explicit GameApplication(std::string startMode = "") : startMode_(std::move(startMode)) {}
  /// Ends the controller and the catalogue, which belong to the engine's settings store.
  ~GameApplication() override;

  void configureGLContext() override;
  bool onLaunched() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

 private:
  void openFirstScreen() const;

  std::string startMode_;
};
