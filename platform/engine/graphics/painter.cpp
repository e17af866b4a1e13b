/*
 * Draws the scene with an SDL renderer, converting design points to pixels through the viewport.
 * `drawFrame` sets the viewport before the director draws, because the drawing methods take their
 * scale and height from it. Pictures and texts are prepared at their size on the screen, cached as
 * white or untinted textures, and tinted when copied. Polygons are filled as rows of
 * one-pixel-high rectangles. The functions at the end draw a frame into memory and write a bitmap
 * as PNG.
 */
#include "platform/engine/graphics/painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/graphics/fonts.h"
#include "platform/engine/graphics/pictures.h"

namespace engine {
namespace {

constexpr std::size_t kMostPictures = 256;
// About 33.5 million pixels, or 128 MiB at four bytes a pixel.
constexpr std::size_t kMostPicturePixels = 32 << 20;
constexpr std::size_t kMostTexts = 128;
constexpr std::size_t kMostTextPixels = 8 << 20;

/// Also keeps the endless and the undefined within an int.
int nearest(float pixels) {
  constexpr float kFar = 1 << 20;
  // `fmax` returns its other operand for a NaN, which therefore becomes -kFar. Without the limits,
  // `lround` would have no defined result for it.
  return static_cast<int>(std::lround(std::fmin(std::fmax(pixels, -kFar), kFar)));
}

/// Where the polygon's edges cross the height `y`, from the left.
std::vector<int> crossings(const std::vector<Point>& corners, float y) {
  std::vector<int> xs;
  // Starting from the last corner includes the edge that closes the polygon.
  Point from = corners.back();
  for (const Point to : corners) {
    // Counting one end as at or below `y` and the other as beyond it makes a corner that two edges
    // share count once when the outline passes through it. Level edges never count, so the
    // division is never by zero. The edge from (0, 0) to (10, 4) crosses 0.5 at 1.25, rounded to
    // 1.
    if ((from.y <= y) != (to.y <= y))
      xs.push_back(nearest(from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x)));
    from = to;
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

}  // namespace

Painter::Painter(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine),
      renderer_(renderer),
      pictures_(renderer, kMostPictures, kMostPicturePixels),
      texts_(renderer, kMostTexts, kMostTextPixels) {
  // Without blending, fills and lines would ignore their alpha.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::drawFrame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Worked out anew for each frame, so a change of the output size takes effect at once.
  viewport_ = Viewport({width, height}, engine_.director().visibleSize());
  const SDL_Rect area{nearest(viewport_.corner.x), nearest(viewport_.corner.y), nearest(viewport_.size.width),
                      nearest(viewport_.size.height)};
  // From here on SDL counts from the viewport's corner, which is why `toPixels` leaves the corner
  // out.
  SDL_RenderSetViewport(renderer_, &area);
  useColor(kBlack);
  // Clearing ignores the viewport, so the borders around it turn black too.
  SDL_RenderClear(renderer_);
  engine_.director().draw(*this);
}

void Painter::fillScreen(Color color) {
  if (color.alpha == 0) return;
  useColor(color);
  SDL_RenderFillRect(renderer_, nullptr);
}

void Painter::drawPicture(const std::string& name, Size size, const Placement& placement, Color tint) {
  const float scale = placement.scale * viewport_.pixelsPerPoint;
  const int width = nearest(size.width * scale);
  const int height = nearest(size.height * scale);
  if (width <= 0 || height <= 0 || tint.alpha == 0) return;
  // The key holds the size in pixels, so a new scale makes a new texture. `shrunk` never enlarges:
  // a picture of 100 by 50 wanted at 200 by 100 is cached as it is, and the copy stretches it.
  const auto& texture = pictures_.get(name + ' ' + std::to_string(width) + 'x' + std::to_string(height),
                                      [&] { return engine_.pictures().bitmap(name).shrunk(width, height); });
  const Point centre = viewport_.toPixels(placement.toOuter({size.width / 2, size.height / 2}));
  copy(texture, centre, {width, height}, placement.degrees, tint);
}

void Painter::drawText(const std::string& line, const Font& font, Align align, const Placement& placement,
                       Color color) {
  const float scale = placement.scale * viewport_.pixelsPerPoint;
  const Font inPixels{font.file, font.size * scale};
  // How far the line may extend up or down from its origin. A level line of 30 pixels gets a
  // margin of 30, while a turned one of 20 bytes gets 600, as if each byte were an em wide.
  const float reach = inPixels.size * (placement.degrees == 0 ? 1.0f : static_cast<float>(line.size()));
  if (line.empty() || color.alpha == 0 || scale <= 0) return;
  if (!isInView(viewport_.toPixels(placement.origin), reach)) return;
  // The colour is not part of the key, because the text is rendered white and tinted by `copy`. A
  // fading text thus keeps its texture.
  const auto& texture = texts_.get(font.file + ' ' + std::to_string(inPixels.size) + ' ' + line,
                                   [&] { return engine_.fonts().render(line, inPixels); });
  // The texture is measured in pixels, but `toOuter` expects inner points. At a scale of 2, a
  // texture 120 pixels wide has its middle at 30.
  const float toMiddle = align == Align::Start ? static_cast<float>(texture.width) / 2 / scale : 0;
  const Point centre = viewport_.toPixels(placement.toOuter({toMiddle, 0}));
  copy(texture, centre, {texture.width, texture.height}, placement.degrees, color);
}

void Painter::fillPolygon(const std::vector<Point>& corners, const Placement& placement, Color color) {
  if (corners.empty()) return;
  const std::vector<Point> pixels = toPixels(corners, placement);
  const auto [top, bottom] =
      std::minmax_element(pixels.begin(), pixels.end(), [](Point a, Point b) { return a.y < b.y; });
  // Row by row, between every other pair of edges, which takes any shape of polygon.
  std::vector<SDL_Rect> runs;
  // Rows outside the viewport are left out, so a huge polygon costs no more rows than the screen
  // has.
  const int end = std::min(nearest(bottom->y), nearest(viewport_.size.height));
  for (int y = std::max(nearest(top->y), 0); y < end; ++y) {
    // Sampled at the middle of the row. A polygon from 2.2 to 5.6 covers rows 2 to 5.
    const std::vector<int> xs = crossings(pixels, static_cast<float>(y) + 0.5f);
    for (std::size_t i = 1; i < xs.size(); i += 2) {
      // The right crossing is excluded: 3 and 7 give the four pixels 3 to 6, so polygons that
      // share an edge do not overlap there.
      if (xs[i] > xs[i - 1]) runs.push_back({xs[i - 1], y, xs[i] - xs[i - 1], 1});
    }
  }
  useColor(color);
  if (!runs.empty()) SDL_RenderFillRects(renderer_, runs.data(), static_cast<int>(runs.size()));
}

void Painter::outlinePolygon(const std::vector<Point>& corners, const Placement& placement, Color color) {
  if (corners.empty()) return;
  std::vector<SDL_Point> line;
  for (const Point pixel : toPixels(corners, placement)) line.push_back({nearest(pixel.x), nearest(pixel.y)});
  // SDL joins successive points only, so the first one is repeated to close the outline.
  line.push_back(line.front());
  useColor(color);
  SDL_RenderDrawLines(renderer_, line.data(), static_cast<int>(line.size()));
}

void Painter::copy(const TextureCache::Texture& texture, Point centre, Size size, float degrees, Color tint) {
  SDL_Texture* handle = texture.handle.get();
  if (!handle) return;
  // Both settings stay with the cached texture, so they are set before every copy, even for a
  // white tint.
  SDL_SetTextureColorMod(handle, tint.red, tint.green, tint.blue);
  SDL_SetTextureAlphaMod(handle, tint.alpha);
  const SDL_Rect area{nearest(centre.x - size.width / 2), nearest(centre.y - size.height / 2),
                      nearest(size.width), nearest(size.height)};
  // Without a given pivot SDL turns the texture clockwise about the middle of `area`, which
  // matches the centre that was passed in.
  SDL_RenderCopyEx(renderer_, handle, nullptr, &area, degrees, nullptr, SDL_FLIP_NONE);
}

// Only the height is tested: that is the way lists scroll and long texts grow.
bool Painter::isInView(Point centre, float radius) const {
  return centre.y > -radius && centre.y < viewport_.size.height + radius;
}

std::vector<Point> Painter::toPixels(const std::vector<Point>& corners, const Placement& placement) const {
  std::vector<Point> pixels;
  for (const Point corner : corners) pixels.push_back(viewport_.toPixels(placement.toOuter(corner)));
  return pixels;
}

void Painter::useColor(Color color) {
  SDL_SetRenderDrawColor(renderer_, color.red, color.green, color.blue, color.alpha);
}

Bitmap drawOffscreen(Engine& engine, int height) {
  const Size visible = engine.director().visibleSize();
  const int width = nearest(visible.width * static_cast<float>(height) / visible.height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner scope destroys the painter, and with it the textures, before their renderer
      // goes.
      Painter painter(engine, renderer);
      painter.drawFrame();
      // SDL may queue drawing commands, and this carries them out on the surface.
      SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
  }
  return Bitmap::from(surface);
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
  // The surface borrows the bitmap's pixels, so freeing it leaves them alone. The cast is there
  // for SDL's signature, and saving only reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
