/*
 * Converts points between nested coordinate systems, each placed in its outer one by an origin, a
 * uniform scale and a clockwise turn.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// With y pointing up, (0, 1) turned by 90 degrees becomes (1, 0).
Point turnedClockwise(Point point, float degrees) {
  if (degrees == 0) return point;
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

}  // namespace

// Half of an alpha of 255 is 127.5, rounded to 128.
Color Color::faded(float opacity) const {
  return {red, green, blue, static_cast<std::uint8_t>(std::lround(alpha * std::clamp(opacity, 0.0f, 1.0f)))};
}

Point Placement::toOuter(Point inner) const { return origin + turnedClockwise(inner * scale, degrees); }

// Undoes toOuter in reverse order: move, turn back, unscale. The scale must not be zero.
Point Placement::toInner(Point outer) const {
  return turnedClockwise(outer - origin, -degrees) * (1 / scale);
}

Placement Placement::then(const Placement& inner) const {
  return {toOuter(inner.origin), scale * inner.scale, degrees + inner.degrees};
}

}  // namespace engine
