#pragma once

#include <string>
#include <vector>

#include "core/canvas/blank_canvas.h"

namespace test {

/// Draws paths, rectangles and texts into an SVG document on white paper. Each glyph is defined once and
/// then referred to. Transforms, clipping and pictures, which the notation never uses, are left out.
class SvgCanvas : public marlo::BlankCanvas {
 public:
  explicit SvgCanvas(uint32_t width = 800, uint32_t height = 800, std::string id = "");

  /// The whole document, one element a line.
  std::string svg() const;
  /// Only what has been drawn, without the glyph definitions.
  std::string body() const;

  int startCaching(const marlo::GlyphSize& size) override;
  void stopCaching(int handle) override;
  void drawCache(int handle, float x, float y) override;

  void beginPath() override { path_.clear(); }
  void closePath() override;
  void fill() override;
  void stroke() override;
  void moveTo(float x, float y) override;
  void lineTo(float x, float y) override;
  void quadraticCurveTo(float controlX, float controlY, float x, float y) override;
  void bezierCurveTo(float x1, float y1, float x2, float y2, float x, float y) override;
  void arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise) override;
  void rect(float x, float y, float width, float height) override;

  using BlankCanvas::fillText;
  void fillText(const std::string& text, float x, float y) override;
  void clearRect(float x, float y, float width, float height) override;
  void fillRect(float x, float y, float width, float height) override;
  void strokeRect(float x, float y, float width, float height) override;

 private:
  /// Where the next element goes: the body, or the definitions while a glyph is being cached.
  std::string& out();
  void openRect(float x, float y, float width, float height);
  void appendPaint(const char* attribute, const StyleContainer& style);
  void appendFill();
  void closeStroked();

  std::string definitions_;
  /// In pieces, so that a long score is never copied as it grows.
  std::vector<std::string> body_;
  bool defining_ = false;
  std::string path_;
  int pictures_ = 0;
};

}  // namespace test
