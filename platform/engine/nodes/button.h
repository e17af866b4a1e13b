#pragma once

#include <functional>
#include <string>

#include "platform/engine/nodes/sprite.h"

namespace engine {

/// A picture that can be tapped. Of the shown buttons under a finger the topmost gets it, and gets it
/// before any touch listener does. A menu is any node with buttons as its children.
class Button : public Sprite {
 public:
  /// `action` runs when a finger that went down on the button is lifted on it.
  Button(std::string picture, float scale, std::function<void()> action);

  /// Runs the action as the finger goes down instead, as a switch does.
  void actOnPress() { actsOnPress_ = true; }

  /// Hides the button's touches from the touch listeners, which otherwise hear them too.
  void keepTouches() { use_ = TouchUse::Keep; }

 protected:
  void paint(Painter& painter, const Placement& placement) const override;
  TouchUse touchUse() const override { return use_; }
  void handleOwnTouch(TouchPhase phase, const Touch& touch) override;

 private:
  std::function<void()> action_;
  TouchUse use_ = TouchUse::Share;
  bool actsOnPress_ = false;
  bool pressed_ = false;
};

}  // namespace engine
