/*
 * Builds a column of buttons that can be dragged, and tells a drag from a tap. Touch moves add up
 * in dragDistance_, which a button checks when it is lifted and the touch listener clears
 * afterwards. Buttons have to be added before the length of the list can be judged, because
 * lowestButtonY_ follows the lowest one so far.
 */
#include "game/scenes/list_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/base/log.h"
#include "game/controller/marlo_controller.h"
#include "platform/engine/nodes/actions.h"

namespace {

constexpr int kShortestDrag = 50;

}  // namespace

ListLayout::ListLayout() : lowestButtonY_(std::numeric_limits<int>::max()) {
  // A button's action runs before this hears the end of the same touch, so it still sees the drag.
  listenToTouches([this](engine::TouchPhase phase, const std::vector<engine::Touch>& touches) {
    if (phase == engine::TouchPhase::Moved) {
      onTouchMoved(touches.front().position.y - touches.front().previous.y);
    } else if (phase != engine::TouchPhase::Began) {
      dragDistance_ = 0;
    }
  });
}

engine::Button& ListLayout::addListButton(const std::string& picture, double scale, int y,
                                          std::function<void()> action) {
  lowestButtonY_ = std::min(lowestButtonY_, y);
  const auto onLift = [this, action = std::move(action)] {
    MARLO_INFO("MENU BOUTON CLICK:" + std::to_string(dragDistance_));
    // Movement in both directions adds up, so 30 points up and 20 back make 50 and the lift is no
    // tap. A sum of 49 still runs the action.
    if (std::exchange(dragDistance_, 0) >= kShortestDrag) return;
    menu_click();
    action();
  };
  return add<engine::Button>({static_cast<int>(middleX()), y}, 1, picture, static_cast<float>(scale), onLift);
}

void ListLayout::enableScrolling(double arrowX, int endY) {
  endY_ = endY;
  scrollArrow_ = &addImg("marlorhythm/elements-decor/fleche.png", arrowX, 100, 0.3, 100);
  keepFixed(*scrollArrow_);
  arrowBlink_ = scrollArrow_->run(engine::blink(200, 200));
}

void ListLayout::onTouchMoved(float rise) {
  // Without enableScrolling there is no arrow, nothing moves and dragDistance_ stays 0, so a lift
  // counts as a tap.
  if (!scrollArrow_ || (atEnd_ && rise > 0)) return;
  dragDistance_ += std::abs(scroolY({0, rise}));
  const float offset = position().y;
  MARLO_INFO("MENU BOUTON CLICK MOVED:" + std::to_string(dragDistance_) + " offset " +
             std::to_string(static_cast<int>(offset)) + " lowest " + std::to_string(lowestButtonY_));

  // With the lowest button at -200 and endY_ at 150, an offset of 350 gives 150 and is not yet the
  // end; 351 is. From then on upward drags are refused above, while downward ones still pass.
  const bool atEnd = static_cast<int>(offset) + lowestButtonY_ > endY_;
  if (std::exchange(atEnd_, atEnd) != atEnd) {
    scrollArrow_->stopAction(arrowBlink_);
    scrollArrow_->setVisible(!atEnd);
  }
  onScrolled(offset);
}
