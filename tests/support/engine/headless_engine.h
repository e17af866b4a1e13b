#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/nodes/label.h"
#include "platform/engine/nodes/sprite.h"
#include "tests/support/engine/fakes.h"

namespace test {

/// The real engine without a display, on a fake network, device and Java side. Time passes only in
/// `step`, and nothing is drawn until a screenshot is asked for.
class HeadlessEngine {
 public:
  static constexpr float kFrame = 1.0f / 60;

  /// A second engine on the same `dataFolder`, once this one is gone, is a restart. The assets are the
  /// build's unless a folder is given. `network` replaces the fake one.
  explicit HeadlessEngine(const std::string& dataFolder, const std::string& assetFolder = "",
                          std::shared_ptr<engine::HttpClient> network = nullptr);
  ~HeadlessEngine();

  engine::Engine& engine() { return engine_; }
  FakeHttp& http() { return *http_; }
  FakeDevice& device() { return *device_; }
  FakeJava& java() { return *java_; }

  /// Launches, and steps until the first scene takes input.
  void launch(std::unique_ptr<engine::Application> application);

  void step(int frames = 1, float secondsEach = kFrame);
  void wait(double seconds);
  /// Steps until no fade is running.
  void settle();

  /// Input is delivered at once, and steps no frame.
  void touch(engine::TouchPhase phase, engine::Point position, std::int64_t finger = 0);
  void tap(engine::Point position);
  void tap(const engine::Node& node);
  void drag(engine::Point from, engine::Point to);
  void keyDown(engine::Key key) { engine_.input().keyDown(key); }
  void keyUp(engine::Key key) { engine_.input().keyUp(key); }
  void pressKey(engine::Key key);
  void type(const std::string& text) { engine_.input().text(text); }

  /// The scene's nodes of one kind, hidden ones too, in drawing order.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> found;
    for (const auto& node : nodes()) {
      if (auto* match = dynamic_cast<T*>(node.get())) found.push_back(match);
    }
    return found;
  }

  /// The texts of all labels; a blinking one counts while it is dark.
  std::vector<std::string> texts();

  /// The sprites and buttons whose picture's name ends with `ending`.
  std::vector<engine::Sprite*> sprites(const std::string& ending);

  /// The topmost match. These throw when there is none, which fails the test.
  engine::Sprite& sprite(const std::string& ending);
  engine::Label& label(const std::string& text);

  /// Draws the screen `height` pixels high into a PNG file.
  void screenshot(const std::string& path, int height = 900);

  /// Draws the screen one pixel to a design point, and reads the given points.
  std::vector<engine::Color> colorsAt(const std::vector<engine::Point>& points);

 private:
  std::vector<std::shared_ptr<engine::Node>> nodes();

  std::shared_ptr<FakeHttp> http_ = std::make_shared<FakeHttp>();
  std::shared_ptr<FakeDevice> device_ = std::make_shared<FakeDevice>();
  std::shared_ptr<FakeJava> java_ = std::make_shared<FakeJava>();
  engine::Engine engine_;
};

}  // namespace test
