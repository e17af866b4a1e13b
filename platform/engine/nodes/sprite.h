#pragma once

#include <string>

#include "platform/engine/nodes/node.h"

namespace engine {

/// A picture asset, one design point to a pixel. Cheap to make: pictures are cached. One that cannot be
/// read is reported once, has no size and draws nothing.
class Sprite : public Node {
 public:
  explicit Sprite(std::string picture, float scale = 1);

  const std::string& picture() const { return picture_; }
  void setPicture(std::string picture) { picture_ = std::move(picture); }
  Size size() const override;

 protected:
  void paint(Painter& painter, const Placement& placement) const override;

 private:
  std::string picture_;
};

}  // namespace engine
