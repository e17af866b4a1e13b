#include "platform/engine/graphics/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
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

std::vector<Split> splits(int sourceLength, int targetLength) {
  std::vector<Split> result(sourceLength);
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
      bitmap.pixels[i] = bitmap.pixels[neighbour].faded(0);
    }
  }
}

}  // namespace

Bitmap Bitmap::from(SDL_Surface* surface) {
  using Owned = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Owned original(surface, SDL_FreeSurface);
  if (!original) return {};
  const Owned rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w == 0) return {};
  Bitmap bitmap{rgba->w, rgba->h, std::vector<Color>(static_cast<std::size_t>(rgba->w) * rgba->h)};
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.pixels[y * bitmap.width], static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                bitmap.width * sizeof(Color));
  }
  return bitmap;
}

Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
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
    const bool completesTarget = y + 1 == height || rows[y + 1].first != rows[y].first;
    for (int x = 0; x < result.width; ++x) {
      accumulate(target[x], row[x], rows[y].share);
      if (!completesTarget) continue;
      result.pixels.push_back(averaged(target[x], area));
      target[x] = {};
      accumulate(target[x], row[x], 1 - rows[y].share);
    }
  }
  spreadEdgeColors(result);
  return result;
}

}  // namespace engine
