/*
 * Turns fingers, keys and typed text into calls on the nodes of the current scene. Lane keys
 * become fingers with negative ids and share the path of real ones: landing settles who hears the
 * finger, and later phases follow that choice. With an edit box focused, key presses are sorted
 * into typing and lane keys. Callbacks may remove nodes or switch scenes, so nodes are held during
 * calls and the state is checked again.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/nodes/edit_box.h"

namespace engine {
namespace {

constexpr std::array kLaneKeys{Key::D, Key::F, Key::J, Key::K};

/// How far up the screen the lane keys touch it.
constexpr float kLaneKeyHeight = 0.08f;

// The lane keys are the fingers below 0.
bool isLaneKey(std::int64_t finger) { return finger < 0; }

bool isLaneKey(Key key) { return std::find(kLaneKeys.begin(), kLaneKeys.end(), key) != kLaneKeys.end(); }

std::vector<std::shared_ptr<Node>> topmostFirst(Node& scene) {
  auto nodes = scene.subtree();
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

}  // namespace

bool Input::isOpen() const {
  return director_.scene() && !director_.isSwitching() && !director_.isQuitting();
}

template <class Listener, class... Arguments>
void Input::notify(Listener Node::*listener, const Arguments&... arguments) {
  // The list keeps the nodes alive, and the copy the listener, whatever a callback removes.
  for (const auto& node : topmostFirst(*director_.scene())) {
    const Listener callback = (*node).*listener;
    // Checked before each callback, since the one before may have removed this node or begun a
    // switch. `isOpen` comes first because it ensures that there is a scene.
    if (callback && isOpen() && node->isWithin(*director_.scene())) callback(arguments...);
  }
}

void Input::touch(TouchPhase phase, std::int64_t id, Point position) {
  if (phase == TouchPhase::Began) {
    if (!isOpen() || !director_.isAnimating()) return;
    if (const auto held = fingers_.find(id); held != fingers_.end()) {
      // A finger that lands twice without lifting is cancelled first, so its old control still
      // sees an end.
      touch(TouchPhase::Cancelled, id, held->second.position);
    }
    fingers_[id] = land(id, position);
  }
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  // A copy, because the entry may be erased below and callbacks may change the map. It also keeps
  // the previous position for the delivery.
  const Finger finger = found->second;
  found->second.position = position;
  // Erased before the delivery, so a callback that cancels all touches does not end this finger
  // twice.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingers_.erase(found);
  if (isOpen() && finger.scene.lock() == director_.scene())
    deliver(phase, {id, position, finger.position}, finger);
}

Input::Finger Input::land(std::int64_t id, Point position) {
  Finger finger{position, director_.scene(), {}};
  // A lane key has no control, so it reaches the listeners even where a button lies at its
  // position.
  if (isLaneKey(id)) return finger;
  if (const auto box = focusedBox()) box->setFocus(false);
  for (const auto& node : topmostFirst(*director_.scene())) {
    if (node->touchUse() == Node::TouchUse::Ignore || !node->isShown() || !node->contains(position)) continue;
    finger.heardByListeners = node->touchUse() == Node::TouchUse::Share;
    const auto holdsIt = [&](const auto& other) { return other.second.control.lock() == node; };
    // A control follows one finger at a time. A second one on it gets no control, yet the search
    // still ends here, so nodes further down are not touched.
    if (std::none_of(fingers_.begin(), fingers_.end(), holdsIt)) finger.control = node;
    break;
  }
  return finger;
}

void Input::deliver(TouchPhase phase, const Touch& touch, const Finger& finger) {
  const std::shared_ptr<Node> control = finger.control.lock();
  // Held until the end, so that a button's action may remove the layer that owns the button.
  const auto everyNode = director_.scene()->subtree();
  if (control && control->isWithin(*director_.scene())) control->handleOwnTouch(phase, touch);
  if (finger.heardByListeners) notify(&Node::touchListener_, phase, std::vector{touch});
}

void Input::cancelTouches() {
  // Loops over a copy, because each cancelled touch erases its finger from the map.
  for (const auto& [id, finger] : std::map(fingers_)) touch(TouchPhase::Cancelled, id, finger.position);
}

void Input::keyDown(Key key, bool repeated) {
  const std::shared_ptr<EditBox> box = focusedBox();
  if (key == Key::Escape && !repeated) escapeEndedTyping_ = box != nullptr;
  if (!repeated) {
    // Settled on the first press and kept for the repeats. If D is held as a lane key while a box
    // gains the focus, its repeats do not type.
    if (box && (!isLaneKey(key) || box->takesLaneKeys())) {
      typingKeys_.insert(key);
    } else {
      typingKeys_.erase(key);
    }
  }
  // Only the lane keys among ours bring text.
  dropsText_ = box && isLaneKey(key) && !typingKeys_.contains(key);
  if (box) {
    // Keeps the nodes alive in case the key press makes the box's callbacks remove them.
    const auto everyNode = director_.scene()->subtree();
    if (typingKeys_.contains(key)) box->press(key);
  } else if (!repeated) {
    laneKey(TouchPhase::Began, key);
  }
}

void Input::keyUp(Key key) {
  typingKeys_.erase(key);
  dropsText_ = false;
  // Sent even for a key that typed, since `touch` ignores the end of an unknown finger. A lane
  // held since before the box gained the focus is thus released.
  laneKey(TouchPhase::Ended, key);
  // An Escape that was pressed while typing is used up here and does not reach the listeners.
  if (key == Key::Escape && !std::exchange(escapeEndedTyping_, false) && isOpen())
    notify(&Node::keyListener_, key);
}

void Input::text(std::string_view utf8) {
  if (std::exchange(dropsText_, false)) return;
  if (const auto box = focusedBox()) box->type(utf8);
}

void Input::laneKey(TouchPhase phase, Key key) {
  const auto lane = std::find(kLaneKeys.begin(), kLaneKeys.end(), key) - kLaneKeys.begin();
  if (lane == std::ssize(kLaneKeys)) return;
  const Size screen = director_.visibleSize();
  // The middle of the lane: on a screen 1920 wide, F is lane 1 and touches at 1920 * 1.5 / 4 =
  // 720, with the id -2.
  const float x = screen.width * (static_cast<float>(lane) + 0.5f) / kLaneKeys.size();
  touch(phase, -1 - lane, {x, screen.height * kLaneKeyHeight});
}

std::shared_ptr<EditBox> Input::focusedBox() const {
  if (!isOpen()) return nullptr;
  for (const auto& node : director_.scene()->subtree()) {
    auto box = std::dynamic_pointer_cast<EditBox>(node);
    if (box && box->hasFocus() && box->isShown()) return box;
  }
  return nullptr;
}

}  // namespace engine
