/*
 * Builds closures that a node steps each frame with the seconds since they began, until they
 * return false. Glide, zoom and fade share one template and differ only in the getter, setter and
 * target they hand it. What must last between frames, such as a start value or the next due time,
 * lives inside the closure.
 */
#include "platform/engine/nodes/actions.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/nodes/sprite.h"

namespace engine {
namespace {

template <class Value>
Action change(Value (Node::*get)() const, void (Node::*set)(Value), Value target, double seconds) {
  return [=, start = std::optional<Value>()](Node& node, double elapsed) mutable {
    // Read on the first step, not when the action is made, so the change starts from wherever the
    // node is by then.
    if (!start) start = (node.*get)();
    // From 10 to 30 over 2 seconds, 0.5 seconds in gives 10 + 20 * 0.25 = 15. The last step sets
    // the target itself, so no rounding remains, and a duration of 0 never reaches the division.
    const bool running = elapsed < seconds;
    (node.*set)(running ? *start + (target - *start) * static_cast<float>(elapsed / seconds) : target);
    return running;
  };
}

}  // namespace

Action glide(Point target, double seconds) {
  return change(&Node::position, &Node::setPosition, target, seconds);
}

Action zoom(float targetScale, double seconds) {
  return change(&Node::scale, &Node::setScale, targetScale, seconds);
}

Action fadeAway(double seconds) { return change(&Node::opacity, &Node::setOpacity, 0.0f, seconds); }

Action blink(int times, double seconds) {
  return [=](Node& node, double elapsed) {
    const bool running = elapsed < seconds;
    // With 3 times in 1.5 seconds a cycle lasts 0.5: at 0.3 the fraction is 0.6, so the node is
    // hidden.
    node.setVisible(!running || std::fmod(elapsed * times / seconds, 1.0) < 0.5);
    return running;
  };
}

Action flipBook(std::vector<std::string> pictures, double secondsEach) {
  return [pictures = std::move(pictures), secondsEach](Node& node, double elapsed) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // Returning false ends the action; an empty list would make the modulo below divide by zero.
    if (!sprite || pictures.empty() || secondsEach <= 0) return false;
    sprite->setPicture(pictures[static_cast<std::size_t>(elapsed / secondsEach) % pictures.size()]);
    return true;
  };
}

Action every(double seconds, std::function<void()> callback) {
  return [seconds, callback = std::move(callback), due = seconds](Node&, double elapsed) mutable {
    if (elapsed < due) return true;
    // The next multiple after now: with 2 seconds and 7 elapsed, due becomes (3 + 1) * 2 = 8, and
    // skipped beats are not made up.
    if (seconds > 0) due = (std::floor(elapsed / seconds) + 1) * seconds;
    callback();
    return true;
  };
}

}  // namespace engine
