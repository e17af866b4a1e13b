#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/graphics/bitmap.h"
#include "platform/engine/services/files.h"

namespace engine {

/// The picture assets, decoded on first use.
class Pictures {
 public:
  explicit Pictures(const Files& files) : files_(files) {}

  Size size(const std::string& name);

  /// Empty for a picture that cannot be read. Good until the next `age`.
  const Bitmap& bitmap(const std::string& name);

  /// Lets go of pixels that nobody has asked for lately: once a picture is a texture, its size is enough.
  void age(float seconds);

 private:
  struct Entry {
    Size size;
    Bitmap bitmap;
    float idleSeconds = 0;
  };

  const Files& files_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
