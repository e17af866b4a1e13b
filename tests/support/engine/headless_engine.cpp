/*
 * Runs the engine frame by frame for a test, with fakes for the device, the Java side and, unless
 * one is passed in, the network. Input goes straight to the engine's input object, while wait,
 * settle and launch move time through step. Lookups walk the current scene afresh and hand out raw
 * pointers or references, which stay good only as long as the scene keeps those nodes.
 */
#include "tests/support/engine/headless_engine.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/engine/graphics/painter.h"

namespace test {
namespace {

using engine::Point;
using engine::TouchPhase;

// Called while the host is passed on, so the variable is set before the engine is constructed.
engine::Host silent(engine::Host host) {
  // A test that records the sound has chosen its driver already.
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  return host;
}

}  // namespace

// engine_ is declared last, so the fakes that it is given here already exist.
HeadlessEngine::HeadlessEngine(const std::string& dataFolder, const std::string& assetFolder,
                               std::shared_ptr<engine::HttpClient> network)
    : engine_(silent({assetFolder.empty() ? BUILT_ASSETS : assetFolder, dataFolder, std::nullopt,
                      network ? network : http_, device_})) {
  java::setRuntime(java_);
}

// The runtime is not tied to one engine: were a second one alive, this would take away its Java
// side too.
HeadlessEngine::~HeadlessEngine() { java::setRuntime(nullptr); }

void HeadlessEngine::launch(std::unique_ptr<engine::Application> application) {
  if (!engine_.launch(std::move(application))) throw std::runtime_error("the launch failed");
  settle();
}

void HeadlessEngine::step(int frames, float secondsEach) {
  for (int frame = 0; frame < frames; ++frame) engine_.advance(secondsEach);
}

// Rounds to whole frames: 0.5 seconds make 30, and less than half a frame makes none.
void HeadlessEngine::wait(double seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

void HeadlessEngine::settle() {
  constexpr int kMostFrames = 600;
  for (int frame = 0; engine_.director().isSwitching(); ++frame) {
    // Tested before each step, so a fade gets 600 frames, ten seconds of engine time, to end.
    if (frame == kMostFrames) throw std::runtime_error("the fade does not end");
    step();
  }
}

void HeadlessEngine::touch(TouchPhase phase, Point position, std::int64_t finger) {
  engine_.input().touch(phase, finger, position);
}

void HeadlessEngine::tap(Point position) {
  touch(TouchPhase::Began, position);
  touch(TouchPhase::Ended, position);
}

void HeadlessEngine::tap(const engine::Node& node) { tap(node.placementOnScreen().origin); }

void HeadlessEngine::drag(Point from, Point to) {
  constexpr int kMoves = 20;
  touch(TouchPhase::Began, from);
  for (int move = 1; move <= kMoves; ++move) {
    // Dragging from y 400 to 800, the first move adds 400 * 1 / 20 = 20, and the twentieth arrives
    // at 800 before the touch ends there.
    const Point done = (to - from) * static_cast<float>(move);
    touch(TouchPhase::Moved, from + Point(done.x / kMoves, done.y / kMoves));
  }
  touch(TouchPhase::Ended, to);
}

void HeadlessEngine::pressKey(engine::Key key) {
  keyDown(key);
  keyUp(key);
}

std::vector<std::shared_ptr<engine::Node>> HeadlessEngine::nodes() {
  const auto& scene = engine_.director().scene();
  return scene ? scene->subtree() : std::vector<std::shared_ptr<engine::Node>>();
}

std::vector<std::string> HeadlessEngine::texts() {
  std::vector<std::string> found;
  for (const engine::Label* label : all<engine::Label>()) found.push_back(label->text());
  return found;
}

std::vector<engine::Sprite*> HeadlessEngine::sprites(const std::string& ending) {
  std::vector<engine::Sprite*> found = all<engine::Sprite>();
  std::erase_if(found, [&](const engine::Sprite* sprite) { return !sprite->picture().ends_with(ending); });
  return found;
}

engine::Sprite& HeadlessEngine::sprite(const std::string& ending) {
  const std::vector<engine::Sprite*> found = sprites(ending);
  if (found.empty()) throw std::runtime_error("the screen has no picture " + ending);
  return *found.back();
}

engine::Label& HeadlessEngine::label(const std::string& text) {
  std::vector<engine::Label*> found = all<engine::Label>();
  std::erase_if(found, [&](const engine::Label* label) { return label->text() != text; });
  if (found.empty()) throw std::runtime_error("the screen has no label " + text);
  return *found.back();
}

void HeadlessEngine::screenshot(const std::string& path, int height) {
  if (!engine::savePng(engine::drawOffscreen(engine_, height), path))
    throw std::runtime_error("cannot write " + path);
}

std::vector<engine::Color> HeadlessEngine::colorsAt(const std::vector<Point>& points) {
  const engine::Bitmap screen =
      engine::drawOffscreen(engine_, static_cast<int>(engine_.director().visibleSize().height));
  std::vector<engine::Color> colors;
  for (const Point point : points) {
    // Points count up from the bottom and rows down from the top: in a height of 1000, y 0 reads
    // row 999 and y 999 reads row 0.
    const int row = screen.height - 1 - static_cast<int>(point.y);
    colors.push_back(screen.pixels.at(row * screen.width + static_cast<int>(point.x)));
  }
  return colors;
}

}  // namespace test
