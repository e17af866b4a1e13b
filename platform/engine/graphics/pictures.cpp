/*
 * Decodes pictures by name and keeps their sizes for good, but their pixels only while they are in
 * use. Pixels idle for more than ten seconds are dropped, and the next `bitmap` call decodes them
 * again.
 */
#include "platform/engine/graphics/pictures.h"

#include <SDL_image.h>

#include "platform/log/log.h"

namespace engine {
namespace {

constexpr float kSecondsKept = 10;

}  // namespace

Size Pictures::size(const std::string& name) {
  if (!entries_.contains(name)) bitmap(name);
  return entries_.at(name).size;
}

const Bitmap& Pictures::bitmap(const std::string& name) {
  const auto [position, isNew] = entries_.try_emplace(name);
  Entry& entry = position->second;
  entry.idleSeconds = 0;
  // A width of 0 marks a picture that failed to load, so it is neither tried nor logged again.
  if (isNew || (entry.bitmap.pixels.empty() && entry.size.width > 0)) {
    entry.bitmap = Bitmap::from(IMG_Load(files_.assetPath(name).c_str()));
    entry.size = {entry.bitmap.width, entry.bitmap.height};
    if (entry.bitmap.pixels.empty()) logging::warning("engine", "cannot read the picture " + name);
  }
  return entry.bitmap;
}

void Pictures::age(float seconds) {
  for (auto& [name, entry] : entries_) {
    entry.idleSeconds += seconds;
    // The entry stays, so `size` can answer without decoding.
    if (entry.idleSeconds > kSecondsKept) entry.bitmap = {};
  }
}

}  // namespace engine
