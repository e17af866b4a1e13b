#pragma once

#include <cstdint>

#include "platform/engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger: the mouse, a real finger, or one of the four lane keys.
struct Touch {
  std::int64_t id = 0;  ///< the same from Began to Ended or Cancelled
  Point position;       ///< on the screen, whatever has scrolled
  Point previous;       ///< its position at the event before
};

/// The keys that mean something. Screens only ever hear the release of Escape.
enum class Key { D, F, J, K, Escape, Enter, Backspace, Delete, Left, Right, Home, End };

}  // namespace engine
