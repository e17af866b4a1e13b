/*
 * Keeps textures in a list ordered by last use, with a map from keys to list positions. A hit
 * moves its entry to the front, while a miss drops entries from the back before it makes and
 * uploads a new one.
 */
#include "platform/engine/graphics/texture_cache.h"

#include <SDL.h>

namespace engine {
namespace {

std::size_t area(const TextureCache::Texture& texture) {
  return static_cast<std::size_t>(texture.width) * texture.height;
}

}  // namespace

const TextureCache::Texture& TextureCache::get(const std::string& key, const std::function<Bitmap()>& make) {
  if (const auto found = byKey_.find(key); found != byKey_.end()) {
    // Splicing keeps iterators valid, so the map needs no update.
    newestFirst_.splice(newestFirst_.begin(), newestFirst_, found->second);
    return found->second->second;
  }
  // Making room first means the new texture is never dropped itself. The total may exceed
  // `mostPixels_` until the next miss.
  while (!newestFirst_.empty() && (newestFirst_.size() >= mostTextures_ || pixels_ > mostPixels_)) {
    pixels_ -= area(newestFirst_.back().second);
    byKey_.erase(newestFirst_.back().first);
    newestFirst_.pop_back();
  }
  // A failed upload is cached too, as a texture of no pixels, so `make` does not run again on each
  // call.
  const Texture& texture = newestFirst_.emplace_front(key, upload(make())).second;
  byKey_.emplace(key, newestFirst_.begin());
  pixels_ += area(texture);
  return texture;
}

TextureCache::Texture TextureCache::upload(const Bitmap& bitmap) const {
  if (bitmap.pixels.empty()) return {};
  SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height);
  if (!handle) return {};
  SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Color)));
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return {{handle, SDL_DestroyTexture}, bitmap.width, bitmap.height};
}

}  // namespace engine
