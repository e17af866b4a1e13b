#pragma once

#include <vector>

#include "platform/engine/geometry.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  /// Takes the surface over and frees it. Null gives an empty bitmap.
  static Bitmap from(SDL_Surface* surface);

  /// A copy that is no larger than this one, each pixel the average of the area it covers. A graphics
  /// card samples only four pixels, which looks ragged at a third of the size.
  Bitmap shrunk(int newWidth, int newHeight) const;
};

}  // namespace engine
