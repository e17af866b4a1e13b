#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/palette.h"

/// A radial colour ramp. The engine only carries it to the platform's canvas.
class Gradient {
 public:
  struct Stop {
    float offset;
    std::string color;
  };

  Gradient(float x, float y, float radius) : x_(x), y_(y), radius_(radius) {}

  /// Appends a stop; the stops stay in the order in which they were added.
  void addColor(float offset, std::string_view color) { stops_.push_back({offset, std::string(color)}); }

  float getX() const { return x_; }
  float getY() const { return y_; }
  float getRadius() const { return radius_; }
  const std::vector<Stop>& getStops() const { return stops_; }

 private:
  float x_;
  float y_;
  float radius_;
  std::vector<Stop> stops_;
};

/// One fill or stroke style: a colour with an opacity, or a gradient.
class StyleContainer {
 public:
  /// `color` is "#rrggbb"; a missing or foreign digit counts as 0.
  StyleContainer(std::string_view color, float opacity);
  /// A value outside the palette gives white.
  StyleContainer(CANVAS_COLOR color, float opacity);
  /// The colour is that of the first stop, and the hash is 0.
  explicit StyleContainer(std::shared_ptr<Gradient> gradient);

  const std::string& getColor() const { return color_; }
  /// The three components, each from 0 to 1.
  void getColor(float& red, float& green, float& blue) const;
  float getOpacity() const { return opacity_; }
  const std::shared_ptr<Gradient>& getGradient() const { return gradient_; }
  /// Equal for styles of the same colour and opacity.
  int32_t get_hash() const { return hash_; }

 private:
  std::string color_;
  float opacity_ = 1;
  std::shared_ptr<Gradient> gradient_;
  int32_t hash_ = 0;
};
