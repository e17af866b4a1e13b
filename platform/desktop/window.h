#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/graphics/painter.h"

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// The connection to the desktop's display. Throws std::runtime_error when there is none.
class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
};

/// Shows an engine, and turns what happens to the window into its input.
class Window {
 public:
  /// Without a `size` the window fits the screen. Throws std::runtime_error when it cannot be opened.
  Window(engine::Engine& engine, std::optional<engine::Size> size);

  void handleEvents();
  void draw() { painter_->drawFrame(); }
  void present();

 private:
  void handle(const SDL_Event& event);
  void handleWindowChange(int change);
  void handleMouse(engine::TouchPhase phase, int x, int y);
  void handleFinger(engine::TouchPhase phase, const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void touch(engine::TouchPhase phase, std::int64_t finger, engine::Point pixel);
  engine::Size size() const;

  engine::Engine& engine_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::optional<engine::Painter> painter_;
};

/// The desktop's browser and clipboard. It has nothing to vibrate.
std::shared_ptr<engine::Device> makeDevice();

}  // namespace desktop
