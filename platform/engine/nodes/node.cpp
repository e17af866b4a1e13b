/*
 * Keeps the tree of nodes, steps their actions and draws them. A parent owns its children through
 * shared pointers, while the child's pointer back is plain, so adding and removing must change
 * both sides together. Placements combine from the root downwards, both for drawing and for
 * finding out whether a point on the screen hits a node. Actions are marked as done first and
 * erased only after the frame's loop, so callbacks can stop them at any time.
 */
#include "platform/engine/nodes/node.h"

#include <algorithm>

#include "platform/engine/graphics/painter.h"

namespace engine {

Node::~Node() { removeChildren(); }

void Node::addChild(std::shared_ptr<Node> child, int z) {
  // A node has one parent at most. Adding it again to the same parent moves it to its new place in
  // the order.
  if (Node* previous = child->parent_) std::erase(previous->children_, child);
  child->parent_ = this;
  child->z_ = z;
  // Finds the place after siblings of equal z: among 0, 1, 1, 2 a new 1 goes in before the 2.
  const auto above = std::upper_bound(children_.begin(), children_.end(), z,
                                      [](int order, const auto& sibling) { return order < sibling->z_; });
  children_.insert(above, std::move(child));
}

void Node::removeFromParent() {
  if (!parent_) return;
  // Keeps the node alive until this method returns, as the parent may hold the last other
  // reference.
  const std::shared_ptr<Node> self = shared_from_this();
  std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::removeChildren() {
  // The list is emptied and the parent pointers are cleared before the children can be destroyed.
  // A child that is shared elsewhere lives on without a pointer to a dead parent.
  const auto removed = std::exchange(children_, {});
  for (const auto& child : removed) child->parent_ = nullptr;
}

std::vector<std::shared_ptr<Node>> Node::subtree() {
  std::vector<std::shared_ptr<Node>> nodes;
  appendSubtree(nodes);
  return nodes;
}

void Node::appendSubtree(std::vector<std::shared_ptr<Node>>& nodes) {
  nodes.push_back(shared_from_this());
  for (const auto& child : children_) child->appendSubtree(nodes);
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

Placement Node::placementOnScreen() const {
  return parent_ ? parent_->placementOnScreen().then(placement_) : placement_;
}

Point Node::lowerLeft() const {
  const Size content = size();
  return {-anchor_.x * content.width, -anchor_.y * content.height};
}

bool Node::contains(Point onScreen) const {
  // The left and lower edges count as inside, the right and upper ones do not, so a node without
  // size contains nothing.
  const Point inner = placementOnScreen().toInner(onScreen) - lowerLeft();
  return inner.x >= 0 && inner.x < size().width && inner.y >= 0 && inner.y < size().height;
}

ActionId Node::run(Action action) {
  // Held by pointer, so the copied list in advance shares its entries with this one, and a stop
  // during the frame is seen there.
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{++lastActionId_, std::move(action)}));
  return lastActionId_;
}

void Node::stopAction(ActionId id) {
  for (const auto& action : actions_) {
    if (action->id == id) action->done = true;
  }
}

void Node::advance(float seconds, const std::function<bool()>& isLive) {
  // Both work on copies, since a callback may start an action or replace its own listener.
  for (const auto& action : std::vector(actions_)) {
    // Checked before each step, since the step before may have stopped this action or taken the
    // node away. An action started during the loop waits for the next frame.
    if (action->done || !isLive()) continue;
    action->elapsed += seconds;
    if (!action->step(*this, action->elapsed)) action->done = true;
  }
  std::erase_if(actions_, [](const auto& action) { return action->done; });
  if (const FrameListener listener = frameListener_; listener && isLive()) listener(seconds);
}

void Node::draw(Painter& painter, const Placement& outer) const {
  if (!visible_) return;
  const Placement own = outer.then(placement_);
  // Only the node's own content is shifted by the anchor; children are placed from the anchor
  // point. A size of 100 by 40 with a middle anchor paints from (-50, -20).
  paint(painter, own.then({lowerLeft()}));
  for (const auto& child : children_) child->draw(painter, own);
}

void Node::paint(Painter& /*painter*/, const Placement& /*placement*/) const {}

void Node::handleOwnTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}

void ColorLayer::paint(Painter& painter, const Placement& /*placement*/) const {
  painter.fillScreen(color().faded(opacity()));
}

}  // namespace engine
