/*
 * Gives canvas primitives an inert body, so that drawing routines built on them run to the end and
 * leave no output. Queries get a fixed answer: caching hands out 0 and a point is not in a path.
 * The text calls with a maximum width forward to their shorter overloads through virtual dispatch.
 */
#pragma once

#include <string>
#include <utility>

#include "core/canvas/abstract_canvas.h"

namespace marlo {

/// A canvas whose primitives draw nothing. Override the few that matter.
class BlankCanvas : public AbstractCanvas {
 public:
  explicit BlankCanvas(uint32_t width = 800, uint32_t height = 800, std::string id = "")
      : AbstractCanvas(width, height, std::move(id)) {}

  std::string getCanvasId() const override { return id(); }
  void scale(float, float) override {}
  void rotate(float) override {}
  void translate(float, float) override {}
  void transform(float, float, float, float, float, float) override {}
  void setTransform(float, float, float, float, float, float) override {}
  void drawImage(const AbstractCanvas&, float, float) override {}
  void drawImage(const AbstractCanvas&, float, float, float, float) override {}
  void drawImage(const AbstractCanvas&, float, float, float, float, float, float, float, float) override {}
  // Each call gives the same 0, so a subclass that really caches has to override this together
  // with stopCaching and drawCache.
  int startCaching(const GlyphSize&) override { return 0; }
  void stopCaching(int) override {}
  void drawCache(int, float, float) override {}
  void beginPath() override {}
  void closePath() override {}
  void fill() override {}
  void stroke() override {}
  void clip() override {}
  void moveTo(float, float) override {}
  void lineTo(float, float) override {}
  void quadraticCurveTo(float, float, float, float) override {}
  void bezierCurveTo(float, float, float, float, float, float) override {}
  void arcTo(float, float, float, float, float) override {}
  void arc(float, float, float, float, float, bool) override {}
  void rect(float, float, float, float) override {}
  bool isPointInPath(float, float) const override { return false; }
  void fillText(const std::string&, float, float) override {}
  // Drops the last argument. A subclass that overrides only the three-argument form also receives
  // these calls, but its override hides this overload from callers that use the subclass type
  // directly.
  void fillText(const std::string& text, float x, float y, float) override { fillText(text, x, y); }
  void strokeText(const std::string&, float, float) override {}
  void strokeText(const std::string& text, float x, float y, float) override { strokeText(text, x, y); }
  void clearRect(float, float, float, float) override {}
  void fillRect(float, float, float, float) override {}
  void strokeRect(float, float, float, float) override {}
};

}  // namespace marlo
