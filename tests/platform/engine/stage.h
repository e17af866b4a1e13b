/*
 * Sets up the stage shared by the engine tests: a temporary asset folder, a headless engine and a
 * first scene that is ready when a test begins.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/engine/graphics/painter.h"
#include "tests/support/engine/headless_engine.h"
#include "tests/support/temp_folder.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0, 255};
inline constexpr Color kBlue{0, 0, 255, 255};

/// A screen of 400 x 600 with one empty layer, a font, and "red.png" and "blue.png" of 100 x 40.
class Stage : public testing::Test {
 protected:
  Stage() {
    // The pixel count must equal width times height: 100 * 40 = 4000.
    savePng({100, 40, std::vector(4000, kRed)}, folder / "red.png");
    savePng({100, 40, std::vector(4000, kBlue)}, folder / "blue.png");
    std::filesystem::create_symlink(FONT_FILE, folder / "font");
    director().setDesignSize({400, 600});
    layer = showLayer({});
    screen.settle();
  }

  // Returns a plain pointer into a scene that the director owns, so it is valid only while the
  // director keeps that scene.
  static ColorLayer* showLayer(Fade fade) {
    const auto scene = std::make_shared<Scene>();
    director().show(scene, fade);
    return &scene->add<ColorLayer>({}, 0);
  }

  // The action refers to this fixture and must not outlive it.
  std::function<void()> noting(const std::string& event) {
    return [this, event] { events.push_back(event); };
  }

  // Must come before the screen, which is built from its paths and has to be gone before the
  // folder is.
  test::TempFolder folder;
  std::vector<std::string> events;
  test::HeadlessEngine screen{folder / "data", folder.path()};
  ColorLayer* layer = nullptr;
  const Font font{"font", 20};
};

}  // namespace engine
