#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "platform/engine/director.h"

namespace engine {

class EditBox;

/// Carries fingers and keys to the nodes of the scene.
class Input {
 public:
  explicit Input(Director& director) : director_(director) {}

  /// `id` is 0 or more. A finger that began during a fade, or on an earlier scene, is not heard.
  void touch(TouchPhase phase, std::int64_t id, Point position);

  /// `repeated` marks the presses that a held key keeps sending. A key types into an edit box only when
  /// it went down while the box had the focus, and a lane key only when the box takes lane keys; the text
  /// that follows the press of such a key is not typed either.
  void keyDown(Key key, bool repeated = false);
  void keyUp(Key key);
  void text(std::string_view utf8);

  void cancelTouches();

  /// An edit box has the focus, so keys are text.
  bool isTyping() const { return focusedBox() != nullptr; }

 private:
  struct Finger {
    Point position;
    std::weak_ptr<Scene> scene;
    std::weak_ptr<Node> control;
    bool heardByListeners = true;
  };

  bool isOpen() const;
  Finger land(std::int64_t id, Point position);
  void deliver(TouchPhase phase, const Touch& touch, const Finger& finger);
  template <class Listener, class... Arguments>
  void notify(Listener Node::*listener, const Arguments&... arguments);
  void laneKey(TouchPhase phase, Key key);
  std::shared_ptr<EditBox> focusedBox() const;

  Director& director_;
  std::map<std::int64_t, Finger> fingers_;
  bool escapeEndedTyping_ = false;
  /// The keys held down that type.
  std::set<Key> typingKeys_;
  bool dropsText_ = false;
};

}  // namespace engine
