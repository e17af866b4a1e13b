#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/nodes/node.h"

namespace engine {

/// These three change a node evenly, from where it is on their first frame.
Action glide(Point target, double seconds);
Action zoom(float targetScale, double seconds);
Action fadeAway(double seconds);

/// Shows and hides the node `times` times, and leaves it visible.
Action blink(int times, double seconds);

/// Shows the pictures on a sprite one after another, for ever.
Action flipBook(std::vector<std::string> pictures, double secondsEach);

/// Calls `callback` each time another `seconds` have passed, at most once a frame.
Action every(double seconds, std::function<void()> callback);

}  // namespace engine
