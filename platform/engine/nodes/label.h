#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/graphics/font.h"
#include "platform/engine/nodes/node.h"

namespace engine {

/// UTF-8 text in the node's colour. Its lines are centred, and start at the top of its box.
class Label : public Node {
 public:
  /// A `box` width above 0 wraps the text between words. A side of 0 is as long as the text needs.
  Label(std::string text, Font font, Size box = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const Font& font() const { return font_; }

  /// The text as it is broken into lines.
  const std::vector<std::string>& lines() const { return lines_; }

  struct Shadow {
    Color color;
    Point offset;
  };
  const std::optional<Shadow>& shadow() const { return shadow_; }
  void setShadow(Color color, Point offset) { shadow_ = Shadow{color, offset}; }

  Size size() const override;

 protected:
  void paint(Painter& painter, const Placement& placement) const override;

 private:
  void breakLines();
  void wrap(const std::string& paragraph);

  std::string text_;
  Font font_;
  Size box_;
  std::optional<Shadow> shadow_;
  std::vector<std::string> lines_;
  mutable std::optional<Size> size_;  ///< measured on demand
};

}  // namespace engine
