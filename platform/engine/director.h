#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/nodes/node.h"

namespace engine {

/// Bits for each pixel of the drawing surface.
struct SurfaceFormat {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

/// A change of scene through a plain colour.
struct Fade {
  double seconds = 0;
  Color color = kWhite;
};

/// Holds the view's settings and the scene, and moves the scene on in time.
class Director {
 public:
  /// `screen` gives the shape of the screen. Without one, the screen takes the design's shape.
  explicit Director(std::optional<Size> screen) : screen_(screen) {}

  const SurfaceFormat& surfaceFormat() const { return surfaceFormat_; }
  void setSurfaceFormat(SurfaceFormat format) { surfaceFormat_ = format; }

  /// The window appears with the first frame.
  void openView(std::string title) { title_ = std::move(title); }
  bool hasView() const { return title_.has_value(); }
  std::string viewTitle() const { return title_.value_or(""); }

  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }

  /// The design's height fills the screen, and the visible width follows from the screen's shape.
  void setDesignSize(Size size) { designSize_ = size; }
  Size visibleSize() const;
  Point visibleOrigin() const { return {}; }

  /// Replaces the scene, at the earliest on the next frame, so any callback may ask for it. From now
  /// on the old scene stands still; halfway through the fade it is released and the new one starts.
  /// Nothing hears any input until the fade is over.
  void show(std::shared_ptr<Scene> scene, Fade fade = {});
  bool isSwitching() const { return next_ != nullptr || veil_ > 0; }

  /// The scene on the screen; null before the first frame.
  const std::shared_ptr<Scene>& scene() const { return scene_; }

  /// While the animation is stopped no time passes and nothing is drawn.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  /// Ends the program after this frame.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  void advance(float seconds);
  void draw(Painter& painter) const;

  /// Releases the scenes, while the services that their destructors use still exist.
  void clear();

 private:
  void advanceFade(float seconds);

  std::optional<Size> screen_;
  SurfaceFormat surfaceFormat_;
  std::optional<std::string> title_;
  float frameInterval_ = 1.0f / 60;
  Size designSize_{600, 800};
  std::shared_ptr<Scene> scene_;
  std::shared_ptr<Scene> next_;
  std::vector<std::shared_ptr<Scene>> overtaken_;
  Fade fade_;
  double veil_ = 0;  ///< how much of the fade's colour covers the scene, 0 to 1
  bool animating_ = true;
  bool quitting_ = false;
};

}  // namespace engine
