#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/graphics/font.h"
#include "platform/engine/nodes/node.h"

namespace engine {

/// One line of UTF-8 text to type in, on a picture stretched to `size`. It takes as much as fits.
/// A tap gives it the focus; Enter, a tap elsewhere or, unless the box keeps it, Escape takes it away.
class EditBox : public Node {
 public:
  EditBox(Size size, std::string picture, Font font);

  const std::string& text() const { return text_; }
  void setText(std::string text);

  /// Shown, paler, while there is no text.
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
  void setTextColor(Color color) { textColor_ = color; }

  /// What the Enter key does besides ending the typing.
  void setSendAction(std::function<void()> action) { sendAction_ = std::move(action); }

  bool hasFocus() const { return focused_; }
  void setFocus(bool focused) { focused_ = focused; }
  /// For a screen where Escape leads nowhere: the key is still taken by the box, which goes on listening.
  void keepFocusOnEscape() { keepsFocusOnEscape_ = true; }

  /// For `seconds` from now, or until a tap on the box, the lane keys do not type: a player who has just
  /// been playing may still be pressing them.
  void ignoreLaneKeysFor(double seconds);
  bool takesLaneKeys() const { return !laneKeyPause_; }

  /// Inserts at the cursor.
  void type(std::string_view text);
  void press(Key key);

  Size size() const override { return size_; }

 protected:
  void paint(Painter& painter, const Placement& placement) const override;
  TouchUse touchUse() const override { return TouchUse::Share; }
  void handleOwnTouch(TouchPhase phase, const Touch& touch) override;

 private:
  float margin() const;
  float cursorX(std::size_t offset) const;

  Size size_;
  std::string picture_;
  Font font_;
  std::string text_;
  std::string placeholder_;
  Color textColor_ = kBlack;
  std::function<void()> sendAction_;
  std::size_t cursor_ = 0;  ///< in bytes, always between two characters
  bool focused_ = false;
  bool keepsFocusOnEscape_ = false;
  bool cursorLit_ = true;
  std::optional<ActionId> laneKeyPause_;
};

}  // namespace engine
