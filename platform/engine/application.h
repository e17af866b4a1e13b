#pragma once

#include <memory>

namespace engine {

/// What the engine runs. All calls come on the main thread.
class Application {
 public:
  virtual ~Application() = default;

  /// Before there is a view: the time for `Director::setSurfaceFormat`.
  virtual void configureGLContext() = 0;

  /// Opens the view and shows the first scene. False ends the program.
  virtual bool onLaunched() = 0;

  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

/// The entry of the game's library, which defines it. Called once, before anything else of the game.
std::unique_ptr<Application> createApplication();

}  // namespace engine
