/*
 * Edits one line of UTF-8 text and draws it with a blinking cursor. Typing, keys and taps all move
 * one byte offset, which steps over whole characters so that no character is split. The same
 * function that places the cursor on screen also decides whether typed text still fits and which
 * gap a tap meant. The blink and the lane key pause run as actions of the box itself.
 */
#include "platform/engine/nodes/edit_box.h"

#include <cmath>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/graphics/fonts.h"
#include "platform/engine/graphics/painter.h"
#include "platform/engine/nodes/actions.h"

namespace engine {
namespace {

constexpr double kCursorBlinkSeconds = 0.5;
constexpr float kPlaceholderOpacity = 0.5f;

// Characters without a width would otherwise never fill the box.
constexpr std::size_t kMostBytes = 200;

// UTF-8 bytes after the first of a character have the form 10xxxxxx. In C3 A9 the second byte
// gives A9 & C0 = 80, so it continues the first.
bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// Without the cast, a signed char would make the bytes from 0x80 up negative, and they would pass
// for control characters.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

// Stays put at the end of the text. In a text of one plain letter and one two-byte character,
// offset 1 leads to 3.
std::size_t nextCharacter(std::string_view text, std::size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && continuesCharacter(text[offset])) ++offset;
  return offset;
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && continuesCharacter(text[offset])) --offset;
  return offset;
}

}  // namespace

EditBox::EditBox(Size size, std::string picture, Font font)
    : size_(size), picture_(std::move(picture)), font_(std::move(font)) {
  run(every(kCursorBlinkSeconds, [this] { cursorLit_ = !cursorLit_; }));
}

void EditBox::setText(std::string text) {
  text_ = std::move(text);
  cursor_ = text_.size();
}

void EditBox::ignoreLaneKeysFor(double seconds) {
  // An older pause left running would reset the id when it ends, and so cut the new pause short.
  if (laneKeyPause_) stopAction(*laneKeyPause_);
  laneKeyPause_ = run([this, seconds](Node&, double elapsed) {
    if (elapsed < seconds) return true;
    laneKeyPause_.reset();
    return false;
  });
}

void EditBox::type(std::string_view text) {
  // Goes one character at a time, so a long text is taken up to the first character that does not
  // fit and the rest is dropped.
  for (std::size_t start = 0; start < text.size(); start = nextCharacter(text, start)) {
    if (isControl(text[start])) continue;
    const std::size_t length = nextCharacter(text, start) - start;
    text_.insert(cursor_, text.substr(start, length));
    // Measures the whole text, not just the part up to the cursor, because an insertion in the
    // middle pushes the rest to the right. A box 200 wide and 40 high has a margin of 10, so the
    // text may reach 190.
    if (text_.size() > kMostBytes || cursorX(text_.size()) > size_.width - margin()) {
      text_.erase(cursor_, length);
      break;
    }
    cursor_ += length;
  }
  cursorLit_ = true;
}

void EditBox::press(Key key) {
  // At either end of the text these equal the cursor, so erasing there removes nothing and moving
  // stays in range.
  const std::size_t before = previousCharacter(text_, cursor_);
  const std::size_t after = nextCharacter(text_, cursor_);
  cursorLit_ = true;
  switch (key) {
    case Key::Backspace:
      text_.erase(before, cursor_ - before);
      cursor_ = before;
      break;
    case Key::Delete:
      text_.erase(cursor_, after - cursor_);
      break;
    case Key::Left:
      cursor_ = before;
      break;
    case Key::Right:
      cursor_ = after;
      break;
    case Key::Home:
      cursor_ = 0;
      break;
    case Key::End:
      cursor_ = text_.size();
      break;
    case Key::Escape:
      if (!keepsFocusOnEscape_) focused_ = false;
      break;
    case Key::Enter:
      focused_ = false;
      // Calls a copy, since the action may replace itself. The focus is dropped first, so the
      // action can give it back.
      if (const auto send = sendAction_) send();
      break;
    default:
      break;
  }
}

void EditBox::handleOwnTouch(TouchPhase phase, const Touch& touch) {
  if (phase != TouchPhase::Began) return;
  focused_ = cursorLit_ = true;
  if (laneKeyPause_) stopAction(*std::exchange(laneKeyPause_, std::nullopt));
  // The inner point is measured from the anchor, while cursor positions count from the left edge.
  // With a middle anchor and a width of 200, -60 becomes 40.
  const float x = placementOnScreen().toInner(touch.position).x + anchor().x * size_.width;
  const auto distance = [&](std::size_t offset) { return std::abs(cursorX(offset) - x); };
  // Starts from the end of the text, which the loop does not visit, and then takes any gap that is
  // strictly nearer.
  cursor_ = text_.size();
  for (std::size_t offset = 0; offset < text_.size(); offset = nextCharacter(text_, offset)) {
    if (distance(offset) < distance(cursor_)) cursor_ = offset;
  }
}

float EditBox::margin() const { return size_.height / 4; }

float EditBox::cursorX(std::size_t offset) const {
  return margin() + Engine::current().fonts().width(text_.substr(0, offset), font_);
}

void EditBox::paint(Painter& painter, const Placement& placement) const {
  painter.drawPicture(picture_, size_, placement, color().faded(opacity()));
  const float middle = size_.height / 2;
  const Color ink = textColor_.faded(opacity());
  painter.drawText(text_.empty() ? placeholder_ : text_, font_, Painter::Align::Start,
                   placement.then({{margin(), middle}}),
                   text_.empty() ? ink.faded(kPlaceholderOpacity) : ink);
  if (!focused_ || !cursorLit_) return;
  const float width = font_.size / 10;
  // Reaches this far both ways from the middle: a font of size 20 gets a bar 2 wide and 24 high.
  const float reach = font_.size * 0.6f;
  painter.fillPolygon({{0, -reach}, {width, -reach}, {width, reach}, {0, reach}},
                      placement.then({{cursorX(cursor_), middle}}), ink);
}

}  // namespace engine
