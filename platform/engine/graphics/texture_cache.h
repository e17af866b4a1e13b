#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/graphics/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The most recently used textures of one renderer, within a number and a size.
class TextureCache {
 public:
  struct Texture {
    std::shared_ptr<SDL_Texture> handle;  ///< null when there is nothing to draw
    int width = 0;
    int height = 0;
  };

  TextureCache(SDL_Renderer* renderer, std::size_t mostTextures, std::size_t mostPixels)
      : renderer_(renderer), mostTextures_(mostTextures), mostPixels_(mostPixels) {}

  /// Calls `make` unless `key` is cached. The result is good until the next call.
  const Texture& get(const std::string& key, const std::function<Bitmap()>& make);

 private:
  using Entries = std::list<std::pair<std::string, Texture>>;

  Texture upload(const Bitmap& bitmap) const;

  SDL_Renderer* renderer_;
  std::size_t mostTextures_;
  std::size_t mostPixels_;
  std::size_t pixels_ = 0;
  Entries newestFirst_;
  std::unordered_map<std::string, Entries::iterator> byKey_;
};

}  // namespace engine
