#pragma once

#include <cstdint>

// Where ticks and bars were drawn, as the score view tells its host.
namespace marlo {

class Line;

/// The way of a cursor from one tick to the next.
struct HighLightPositionSmooth {
  float getX(float fraction) const { return x1 + (x2 - x1) * fraction; }

  Line* line = nullptr;
  unsigned y = 0;
  unsigned height = 0;
  bool valid = false;
  uint32_t fromExpandTick = 0;
  uint32_t toExpandTick = 0;
  float x1 = 0;
  float x2 = 0;
};

/// The column of one tick, and its bar.
struct HightlightPosition {
  bool operator==(const HightlightPosition&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  uint32_t nextExpandTick = 0;
  float barStartX = 0;
  float barEndX = 0;
  float yOffset = 0;
  unsigned lineNumber = 0;
};

/// The first and the last bar of a selection. `endX` is where the last one ends.
struct HightlightPositionBeetween {
  bool operator==(const HightlightPositionBeetween&) const = default;

  uint32_t startExpandTick = 0;
  Line* startLine = nullptr;
  int startY = 0;
  int startHeight = 0;
  int startX = 0;
  int startWidth = 0;
  uint32_t endExpandTick = 0;
  Line* endLine = nullptr;
  int endY = 0;
  int endHeight = 0;
  int endX = 0;
  int endWidth = 0;
};

}  // namespace marlo
