#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/director.h"
#include "platform/engine/input.h"
#include "platform/engine/services/device.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/http_client.h"
#include "platform/engine/services/music.h"
#include "platform/engine/services/settings.h"

namespace engine {

class Fonts;
class Pictures;

/// What a host gives the engine.
struct Host {
  std::string assetFolder;
  std::string dataFolder;
  std::optional<Size> screen;  ///< in pixels; none for a screen in the design's shape
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<Device> device;
};

/// The engine without its window: a host feeds it input and time, and has it drawn. There is one at a
/// time, and the thread that drives it is the main thread.
class Engine {
 public:
  explicit Engine(Host host);
  ~Engine();

  /// Throws std::logic_error when there is none.
  static Engine& current();

  bool launch(std::unique_ptr<Application> application);

  /// One frame: tasks from other threads, HTTP replies, actions and frame listeners, and last the
  /// commit of the settings written since the frame before.
  void advance(float seconds);

  void enterBackground();
  void enterForeground();

  Files& files() { return files_; }
  Settings& settings() { return settings_; }
  Music& music() { return music_; }
  HttpClient& http() { return *host_.http; }
  Device& device() { return *host_.device; }
  Pictures& pictures() { return *pictures_; }
  Fonts& fonts() { return *fonts_; }
  Director& director() { return director_; }
  Input& input() { return input_; }

 private:
  Host host_;
  Files files_;
  Settings settings_;
  Music music_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Fonts> fonts_;
  Director director_;
  Input input_;
  std::unique_ptr<Application> application_;
  bool inBackground_ = false;
};

inline Director& director() { return Engine::current().director(); }
inline Files& files() { return Engine::current().files(); }
inline Settings& settings() { return Engine::current().settings(); }
inline Music& music() { return Engine::current().music(); }
inline HttpClient& http() { return Engine::current().http(); }
inline Device& device() { return Engine::current().device(); }

/// Runs `task` at the start of the next frame. Safe on any thread, even before there is an engine.
void runOnMainThread(std::function<void()> task);

}  // namespace engine
