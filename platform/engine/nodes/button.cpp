/*
 * Draws a sprite that takes a fixed tint in place of its own colour while pressed, and runs its
 * action from its touch handler, on press or on lift.
 */
#include "platform/engine/nodes/button.h"

#include "platform/engine/graphics/painter.h"

namespace engine {
namespace {

constexpr Color kPressedTint{215, 215, 215, 255};

}  // namespace

Button::Button(std::string picture, float scale, std::function<void()> action)
    : Sprite(std::move(picture), scale), action_(std::move(action)) {}

void Button::paint(Painter& painter, const Placement& placement) const {
  painter.drawPicture(picture(), size(), placement, (pressed_ ? kPressedTint : color()).faded(opacity()));
}

void Button::handleOwnTouch(TouchPhase phase, const Touch& touch) {
  const bool over = isShown() && contains(touch.position);
  // Tested anew for each touch event, so a move off the button clears the tint and a move back
  // restores it.
  pressed_ = over && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
  // Comes last, since the action may remove this button.
  if (over && action_ && phase == (actsOnPress_ ? TouchPhase::Began : TouchPhase::Ended)) action_();
}

}  // namespace engine
