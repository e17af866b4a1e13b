/*
 * Turns SDL surfaces into plain RGBA pixels and scales such pixels down by averaging. Shrinking
 * first works out how source columns and rows divide among target ones, then adds up colours
 * weighted by alpha and divides once a target row is complete. One pass over the source is enough,
 * because a source row reaches into at most two target rows. Clear pixels get a neighbour's colour
 * at the end.
 */
#include "platform/engine/graphics/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine {
namespace {

/// Red, green and blue weighted by alpha, then alpha.
using Sum = std::array<float, 4>;

/// The share of one source pixel in the target pixel `first`; the rest of it goes to the next one.
struct Split {
  int first;
  float share;
};

// Needs `targetLength` to be no more than `sourceLength`, so that a source pixel touches at most
// two target pixels. From 5 to 3, source pixel 1 starts in target 0 with 5 - 3 = 2 of its 3 units
// inside, so its share is 2/3 and target 1 gets the other 1/3.
std::vector<Split> splits(int sourceLength, int targetLength) {
  std::vector<Split> result(sourceLength);
  // The 64-bit counter keeps the products below from overflowing an int.
  for (std::int64_t i = 0; i < sourceLength; ++i) {
    const std::int64_t first = i * targetLength / sourceLength;
    const std::int64_t inside = (first + 1) * sourceLength - i * targetLength;
    result[i] = {static_cast<int>(first), std::min(1.0f, static_cast<float>(inside) / targetLength)};
  }
  return result;
}

void accumulate(Sum& sum, const Sum& part, float weight) {
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part[i] * weight;
}

Color averaged(const Sum& sum, float area) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
  if (sum[3] <= 0) return {0, 0, 0, 0};
  // Dividing by the summed alpha undoes the weighting, so clear pixels do not darken the colour.
  // An opaque red pixel averaged with a clear one stays at red 255 and gets alpha 127.5, rounded
  // to 128.
  return {byte(sum[0] / sum[3]), byte(sum[1] / sum[3]), byte(sum[2] / sum[3]), byte(sum[3] / area)};
}

// A turned picture is blended with its clear pixels, which would give it a dark rim if they stayed black.
void spreadEdgeColors(Bitmap& bitmap) {
  const std::ptrdiff_t width = bitmap.width;
  const std::ptrdiff_t count = std::ssize(bitmap.pixels);
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    if (bitmap.pixels[i].alpha != 0) continue;
    for (const std::ptrdiff_t neighbour : {i - 1, i + 1, i - width, i + width}) {
      if (neighbour < 0 || neighbour >= count || bitmap.pixels[neighbour].alpha == 0) continue;
      // The alpha stays 0, so a filled pixel does not count as a neighbour for later ones and the
      // colour spreads by one pixel only.
      bitmap.pixels[i] = bitmap.pixels[neighbour].faded(0);
    }
  }
}

}  // namespace

Bitmap Bitmap::from(SDL_Surface* surface) {
  using Owned = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Owned source(surface, SDL_FreeSurface);
  if (!source) return {};
  // The two layouts of PNG pictures are read directly, which is several times faster than converting them.
  const bool opaque = surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface);
  if (!opaque && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed after the conversion has read it. From here on `surface` dangles,
    // and `source` has to be used instead.
    source.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!source) return {};
  }
  Bitmap bitmap{source->w, source->h, std::vector<Color>(static_cast<std::size_t>(source->w) * source->h)};
  auto target = bitmap.pixels.begin();
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows may be padded, so each one is found by the pitch and not by where the last one ended.
    const auto* bytes = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
    for (int x = 0; x < bitmap.width; ++x, bytes += opaque ? 3 : 4) {
      *target++ = {bytes[0], bytes[1], bytes[2], opaque ? kWhite.alpha : bytes[3]};
    }
  }
  return bitmap;
}

Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
  // The clamps below also need upper bounds of at least 1.
  if (pixels.empty()) return {};
  Bitmap result{std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height), {}};
  const std::vector<Split> columns = splits(width, result.width);
  const std::vector<Split> rows = splits(height, result.height);
  const float area = static_cast<float>(pixels.size()) / static_cast<float>(result.width * result.height);
  result.pixels.reserve(result.width * result.height);

  std::vector<Sum> row(result.width + 1);
  std::vector<Sum> target(result.width);
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), Sum{});
    for (int x = 0; x < width; ++x) {
      const Color pixel = pixels[y * width + x];
      const float alpha = pixel.alpha;
      const Sum part{pixel.red * alpha, pixel.green * alpha, pixel.blue * alpha, alpha};
      accumulate(row[columns[x].first], part, columns[x].share);
      if (columns[x].share < 1) accumulate(row[columns[x].first + 1], part, 1 - columns[x].share);
    }
    // A target row is complete when the next source row starts in another one, or when there is
    // none left.
    const bool completesTarget = y + 1 == height || rows[y + 1].first != rows[y].first;
    for (int x = 0; x < result.width; ++x) {
      accumulate(target[x], row[x], rows[y].share);
      if (!completesTarget) continue;
      result.pixels.push_back(averaged(target[x], area));
      target[x] = {};
      // A source row that straddles two target rows opens the next one with its remainder. With a
      // share of 1 this adds nothing.
      accumulate(target[x], row[x], 1 - rows[y].share);
    }
  }
  spreadEdgeColors(result);
  return result;
}

}  // namespace engine
