#pragma once

#include <cstdint>

#include "core/score/tick_set.h"

namespace marlo {

class Staff;

/// One measure of one staff as the layout sees it. Its last tick is the next measure's first.
struct StaffBar {
  StaffBar(Staff& owner, uint32_t index) : staff(&owner), number(index) {}

  void addTick(uint32_t tick) {
    ticks.insert(tick);
    firstTick = ticks[0];
    lastTick = ticks.last();
  }

  /// Whether it holds one tick only, typically a lone bar line.
  bool isEmpty() const { return firstTick == lastTick; }

  Staff* staff;
  uint32_t firstTick = 0;
  uint32_t lastTick = 0;
  /// Where the measure starts and ends on its printed line; written when that line is drawn.
  int32_t startX = 0;
  int32_t endX = 0;
  /// Counted from 0.
  uint32_t number;
  TickSet ticks;
};

}  // namespace marlo
