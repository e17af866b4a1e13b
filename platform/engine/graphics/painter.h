#pragma once

#include <string>
#include <vector>

#include "platform/engine/graphics/font.h"
#include "platform/engine/graphics/texture_cache.h"
#include "platform/engine/graphics/viewport.h"

namespace engine {

class Engine;

/// Draws the engine's scene with one renderer, which must outlive it. Pictures and text become textures
/// of exactly their size on the screen, and land on whole pixels, which keeps them crisp.
class Painter {
 public:
  Painter(Engine& engine, SDL_Renderer* renderer);

  /// Draws everything, but does not present it.
  void drawFrame();

  // What nodes draw with.

  void fillScreen(Color color);

  /// Stretches the picture over `size`, from the origin of `placement`.
  void drawPicture(const std::string& name, Size size, const Placement& placement, Color tint);

  /// The origin of `placement` is halfway up the line, at its start or in its middle.
  enum class Align { Start, Middle };
  void drawText(const std::string& line, const Font& font, Align align, const Placement& placement,
                Color color);

  void fillPolygon(const std::vector<Point>& corners, const Placement& placement, Color color);
  void outlinePolygon(const std::vector<Point>& corners, const Placement& placement, Color color);

 private:
  void copy(const TextureCache::Texture& texture, Point centre, Size size, float degrees, Color tint);
  bool isInView(Point centre, float radius) const;
  std::vector<Point> toPixels(const std::vector<Point>& corners, const Placement& placement) const;
  void useColor(Color color);

  Engine& engine_;
  SDL_Renderer* renderer_;
  Viewport viewport_;
  TextureCache pictures_;
  TextureCache texts_;  ///< apart, so that a running score does not push the pictures out
};

/// The engine's screen, drawn `height` pixels high without a display.
Bitmap drawOffscreen(Engine& engine, int height);

bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
