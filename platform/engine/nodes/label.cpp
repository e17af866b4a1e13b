/*
 * Breaks a text into lines once, when it is set, and draws them centred one below the other.
 * Newlines always break; wrapping between words is added when the box has a width. The size is
 * measured on first request and kept until the lines are broken again.
 */
#include "platform/engine/nodes/label.h"

#include <algorithm>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/engine/graphics/fonts.h"
#include "platform/engine/graphics/painter.h"

namespace engine {
namespace {

Fonts& fonts() { return Engine::current().fonts(); }

}  // namespace

Label::Label(std::string text, Font font, Size box)
    : text_(std::move(text)), font_(std::move(font)), box_(box) {
  breakLines();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  breakLines();
}

void Label::breakLines() {
  lines_.clear();
  // The kept size belongs to the old lines.
  size_.reset();
  std::istringstream paragraphs(text_);
  // A newline at the very end adds no further line, and an empty text gives none at all.
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (box_.width > 0) {
      wrap(paragraph);
    } else {
      lines_.push_back(paragraph);
    }
  }
}

void Label::wrap(const std::string& paragraph) {
  // Added before any word is read, so a blank paragraph still takes up a line.
  lines_.emplace_back();
  std::istringstream words(paragraph);
  for (std::string word; words >> word;) {
    std::string& line = lines_.back();
    if (line.empty()) {
      // The first word is not measured: one wider than the box gets a line to itself and sticks
      // out. Words are rejoined with single spaces, whatever stood between them.
      line = word;
    } else if (fonts().width(line + ' ' + word, font_) <= box_.width) {
      line += ' ' + word;
    } else {
      lines_.push_back(word);
    }
  }
}

Size Label::size() const {
  if (size_) return *size_;
  // A side given in the box is kept as it is, even if the text runs beyond it.
  Size size = box_;
  if (box_.width <= 0) {
    for (const std::string& line : lines_) size.width = std::max(size.width, fonts().width(line, font_));
  }
  if (box_.height <= 0)
    size.height = fonts().lineHeight(font_) * font_.lineSpacing * static_cast<float>(lines_.size());
  return size_.emplace(size);
}

void Label::paint(Painter& painter, const Placement& placement) const {
  const float lineHeight = fonts().lineHeight(font_) * font_.lineSpacing;
  const auto drawLines = [&](Point offset, Color ink) {
    // Heights count upwards, so the first line hangs from the top: in a height of 60 with lines of
    // 20, the middles are at 50, 30 and 10.
    Point middle = Point(size().width / 2, size().height - lineHeight / 2) + offset;
    for (const std::string& line : lines_) {
      painter.drawText(line, font_, Painter::Align::Middle, placement.then({middle}), ink.faded(opacity()));
      middle.y -= lineHeight;
    }
  };
  // Drawn first, so that the text covers its shadow.
  if (shadow_) drawLines(shadow_->offset, shadow_->color);
  drawLines({}, color());
}

}  // namespace engine
