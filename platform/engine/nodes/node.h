#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/touch.h"

namespace engine {

class Node;
class Painter;

/// Changes a node over time. It is called every frame with the seconds since it began, until it
/// returns false. See actions.h.
using Action = std::function<bool(Node& node, double elapsed)>;
using ActionId = int;

/// An element of the screen. A plain node only groups its children. Nodes live on the main thread and
/// are made by `std::make_shared` or `add`; any callback may remove any node, its own included.
class Node : public std::enable_shared_from_this<Node> {
 public:
  using FrameListener = std::function<void(float seconds)>;
  using TouchListener = std::function<void(TouchPhase phase, const std::vector<Touch>& touches)>;
  using KeyListener = std::function<void(Key released)>;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  /// Children are drawn over their parent, by rising `z`, and then in the order in which they came.
  void addChild(std::shared_ptr<Node> child, int z = 0);

  /// Makes a child at `position`. The reference is good until the child is removed.
  template <class T, class... Arguments>
  T& add(Point position, int z, Arguments&&... arguments) {
    auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    child->setPosition(position);
    addChild(child, z);
    return *child;
  }

  /// Takes the node off the screen, which ends its actions and callbacks, and destroys it unless it is
  /// shared.
  void removeFromParent();
  void removeChildren();
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int z() const { return z_; }

  /// This node and everything below it, in drawing order.
  std::vector<std::shared_ptr<Node>> subtree();
  bool isWithin(const Node& ancestor) const;

  /// The position of the anchor, measured from the parent's anchor.
  Point position() const { return placement_.origin; }
  void setPosition(Point position) { placement_.origin = position; }
  float scale() const { return placement_.scale; }
  void setScale(float scale) { placement_.scale = scale; }
  float rotation() const { return placement_.degrees; }
  void setRotation(float clockwiseDegrees) { placement_.degrees = clockwiseDegrees; }

  /// The point of the content that lies at the position: (0, 0) is its lower left corner, (1, 1) its
  /// upper right. The middle at first.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }

  /// The size of the content, before and after the node's own scale.
  virtual Size size() const { return {}; }
  Size scaledSize() const { return {size().width * scale(), size().height * scale()}; }

  Placement placementOnScreen() const;
  bool contains(Point onScreen) const;

  /// The colour of a label's text or of a layer; it tints a picture. Children keep their own.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { opacity_ = opacity; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Visible, and so are all its ancestors.
  bool isShown() const;

  /// A number of the owner's choosing; the engine does not read it.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  /// Actions run side by side while the node's scene is showing.
  ActionId run(Action action);
  void stopAction(ActionId id);

  /// Each replaces the listener before it; an empty function stops listening.
  void listenToFrames(FrameListener listener) { frameListener_ = std::move(listener); }
  void listenToTouches(TouchListener listener) { touchListener_ = std::move(listener); }
  void listenToKeys(KeyListener listener) { keyListener_ = std::move(listener); }

 protected:
  /// Draws the content. The origin of `placement` is the content's lower left corner.
  virtual void paint(Painter& painter, const Placement& placement) const;

  /// What a control does with a touch that began on it.
  enum class TouchUse { Ignore, Share, Keep };
  virtual TouchUse touchUse() const { return TouchUse::Ignore; }
  virtual void handleOwnTouch(TouchPhase phase, const Touch& touch);

 private:
  friend class Director;
  friend class Input;

  struct RunningAction {
    ActionId id;
    Action step;
    double elapsed = 0;
    bool done = false;
  };

  /// Stops as soon as a callback has made `isLive` false.
  void advance(float seconds, const std::function<bool()>& isLive);
  void draw(Painter& painter, const Placement& outer) const;
  void appendSubtree(std::vector<std::shared_ptr<Node>>& nodes);
  Point lowerLeft() const;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  int z_ = 0;
  int tag_ = 0;
  Placement placement_;
  Point anchor_{0.5, 0.5};
  Color color_;
  float opacity_ = 1;
  bool visible_ = true;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  ActionId lastActionId_ = 0;
  FrameListener frameListener_;
  TouchListener touchListener_;
  KeyListener keyListener_;
};

/// The root of what the director shows.
class Scene : public Node {};

/// Fills the whole screen with its colour, wherever it has scrolled to.
class ColorLayer : public Node {
 protected:
  void paint(Painter& painter, const Placement& placement) const override;
};

}  // namespace engine
