#pragma once

#include <cstdint>

namespace engine {

/// Design points, with y growing upward.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  /// Takes any kind of number, since layouts mix whole and fractional positions.
  template <class X, class Y>
  constexpr Point(X right, Y up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

  friend constexpr bool operator==(Size, Size) = default;
};

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  /// This colour with its alpha multiplied by `opacity` (0 to 1).
  Color faded(float opacity) const;

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

/// Where a node's own coordinates lie in those around it.
struct Placement {
  Point origin;
  float scale = 1;
  float degrees = 0;  ///< clockwise

  Point toOuter(Point inner) const;
  Point toInner(Point outer) const;

  /// The placement of something that is placed by `inner` within this one.
  Placement then(const Placement& inner) const;
};

}  // namespace engine
