#pragma once

#include <memory>
#include <string>

#include "platform/engine/graphics/bitmap.h"
#include "platform/engine/graphics/font.h"
#include "platform/engine/services/files.h"

namespace engine {

/// Measures and renders single lines of text. A font that cannot be read is reported once, and its
/// text takes no room.
class Fonts {
 public:
  explicit Fonts(const Files& files);
  ~Fonts();

  float lineHeight(const Font& font);
  float width(const std::string& line, const Font& font);

  /// White text, with `font.size` in pixels.
  Bitmap render(const std::string& line, const Font& font);

 private:
  class Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace engine
