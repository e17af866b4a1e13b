#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/nodes/button.h"
#include "platform/engine/nodes/label.h"
#include "platform/engine/nodes/node.h"

/// The base of every screen. Positions are design points with y growing upward; the helpers place things
/// on whole points.
class MyCommonLayout : public engine::ColorLayer {
 public:
  explicit MyCommonLayout(std::string fontFile);

  virtual void enterBackground() {}
  virtual void enterForeground() {}
  /// What the back button and the back key do. Here: quit.
  virtual void back();
  /// The controller is about to change screens.
  virtual void my_exit() {}

  /// Scrolls everything but the fixed nodes upward, or back as far as where it began. Answers how far
  /// the layer went down.
  int scroolY(engine::Point delta);

 protected:
  /// A `dimensions` width above 0 wraps the text.
  engine::Label& addLabel(const std::string& text, int fontSize, double x, double y, int z,
                          engine::Size dimensions = {});
  engine::Sprite& addImg(const std::string& picture, double x, double y, double scale, int z);
  /// The button is fixed.
  engine::Button& addButton(const std::string& picture, std::function<void()> action, double x, double y,
                            double scale, int z = 1);
  /// A fixed picture that covers the screen.
  void addBackGround(const std::string& picture, int z = 0);
  engine::Sprite& addCover(const std::string& picture, int z);

  /// Keeps a child where it is on the screen while the layer scrolls. It must stay a child.
  void keepFixed(engine::Node& node) { fixedNodes_.push_back(&node); }
  /// Empties the screen.
  void removeEverything();

  engine::Font font(int size) const;
  static engine::Size getRelativeSize();
  static double width() { return getRelativeSize().width; }
  static double height() { return getRelativeSize().height; }
  static double middleX() { return width() * 0.5; }

 private:
  std::string fontFile_;
  std::vector<engine::Node*> fixedNodes_;
};

/// Makes a screen and has its `my_init` build it.
template <class Screen, class... Arguments>
std::shared_ptr<Screen> createScreen(const Arguments&... arguments) {
  auto screen = std::make_shared<Screen>();
  screen->my_init(arguments...);
  return screen;
}

std::shared_ptr<engine::Scene> sceneWith(std::shared_ptr<MyCommonLayout> screen);

/// Makes a label smaller when it would be wider than `width`.
void shrinkToFit(engine::Label& label, float width);
