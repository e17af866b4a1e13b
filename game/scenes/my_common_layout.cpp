/*
 * Gives screens their placing helpers and a scroll that moves the whole layer while chosen nodes
 * stay put. Nodes handed to keepFixed are shifted against each scroll step, so they seem to stand
 * still. The list of them holds plain pointers, so a fixed node must not be removed on its own
 * while the layer can still scroll. A key press leads to back(), which a derived screen can
 * override.
 */
#include "game/scenes/my_common_layout.h"

#include <algorithm>
#include <cmath>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "game/controller/marlo_controller.h"
#include "platform/engine/engine.h"

namespace {

constexpr engine::Color kShadowColor{55, 55, 55, 255};
constexpr int kFontSizePerShadowPoint = 20;
/// Close enough for a text of several lines to stay clear of the labels above and below it.
constexpr float kLineSpacing = 0.88f;

engine::Point wholePoint(double x, double y) { return {std::trunc(x), std::trunc(y)}; }

}  // namespace

MyCommonLayout::MyCommonLayout(std::string fontFile) : fontFile_(std::move(fontFile)) {
  MARLO_INFO("init");
  listenToKeys([this](engine::Key) { back(); });
}

void MyCommonLayout::back() { MarloController::instance()->close(); }

int MyCommonLayout::scroolY(engine::Point delta) {
  // The layer cannot sink below 0: at 30, a delta of -50 becomes -30 and the answer is 30. A rise
  // of 20 answers -20.
  const engine::Point move{0, std::max(delta.y, -position().y)};
  for (engine::Node* node : fixedNodes_) node->setPosition(node->position() - move);
  setPosition(position() + move);
  return marlo::truncated(-move.y);
}

engine::Label& MyCommonLayout::addLabel(const std::string& text, int fontSize, double x, double y, int z,
                                        engine::Size dimensions) {
  auto& label = add<engine::Label>(wholePoint(x, y), z, text, font(fontSize), dimensions);
  // Size 120 gives a shadow 6 points to the right and 6 down; the division drops the remainder, so
  // a size below 20 gives an offset of 0.
  const int offset = fontSize / kFontSizePerShadowPoint;
  label.setShadow(kShadowColor, {offset, -offset});
  return label;
}

engine::Sprite& MyCommonLayout::addImg(const std::string& picture, double x, double y, double scale, int z) {
  return add<engine::Sprite>(wholePoint(x, y), z, picture, static_cast<float>(scale));
}

engine::Button& MyCommonLayout::addButton(const std::string& picture, std::function<void()> action, double x,
                                          double y, double scale, int z) {
  auto& button =
      add<engine::Button>(wholePoint(x, y), z, picture, static_cast<float>(scale), std::move(action));
  // Or a tap on it would also be a tap in a lane.
  button.keepTouches();
  keepFixed(button);
  return button;
}

void MyCommonLayout::addBackGround(const std::string& picture, int z) { keepFixed(addCover(picture, z)); }

engine::Sprite& MyCommonLayout::addCover(const std::string& picture, int z) {
  const engine::Size screen = getRelativeSize();
  auto& sprite = add<engine::Sprite>({screen.width / 2, screen.height / 2}, z, picture);
  // The larger ratio fills both directions: on a 1080 by 1920 screen, a 1000 by 1000 picture grows
  // 1.92 times and overhangs at the sides. A picture without a size keeps its scale, which avoids
  // dividing by zero.
  if (const engine::Size own = sprite.size(); own.width > 0 && own.height > 0) {
    sprite.setScale(std::max(screen.width / own.width, screen.height / own.height));
  }
  return sprite;
}

void MyCommonLayout::removeEverything() {
  // Without this, scroolY would go on moving children that are gone.
  fixedNodes_.clear();
  removeChildren();
}

engine::Font MyCommonLayout::font(int size) const {
  return {fontFile_, static_cast<float>(size), kLineSpacing};
}

engine::Size MyCommonLayout::getRelativeSize() { return engine::director().visibleSize(); }

std::shared_ptr<engine::Scene> sceneWith(std::shared_ptr<MyCommonLayout> screen) {
  auto scene = std::make_shared<engine::Scene>();
  scene->addChild(std::move(screen));
  return scene;
}

void shrinkToFit(engine::Label& label, float width) {
  // A label 1275 wide with room for 1020 gets scale 0.8. One that fits keeps the scale it has, so
  // a label used again must be set back to 1 beforehand.
  if (label.size().width > width) label.setScale(width / label.size().width);
}
