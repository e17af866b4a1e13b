#pragma once

#include "game/scenes/my_layout.h"

/// Advertises the maker's three other apps.
class OtherAppsScene : public MyLayout {
 public:
  /// From left to right.
  enum class App { Metronome = 0, SheetMusic = 1, Tuner = 2 };

  static std::shared_ptr<engine::Scene> createScene();

  /// Builds the screen anew around the selected app.
  void my_init(App selected);

 private:
  void addPromise();
  void addAppButtons(App selected);
};
