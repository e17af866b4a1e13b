#pragma once

#include <string>

namespace engine {

struct Font {
  std::string file;       ///< a TrueType asset
  float size = 0;         ///< the em, in design points
  float lineSpacing = 1;  ///< times the font's own
};

}  // namespace engine
