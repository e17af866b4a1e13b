#pragma once

#include <vector>

#include "core/player/score_player.h"

namespace test {

/// One chord of the rhythm game, as a faultless player would tap it.
struct Tap {
  double timeMs = 0;
  /// When the first of its notes ends, after which the chord may ask for other lanes.
  double endMs = 0;
  /// One or two, from 0 to 3.
  std::vector<int> lanes;

  /// Whether to tap at `nowMs`, rather than on the next frame, `stepMs` of score time later.
  bool isDue(double nowMs, double stepMs) const;
};

/// Every chord of the shown part within the player's excerpt, in order.
std::vector<Tap> tapSchedule(marlo::ScorePlayer& player);

/// A finger in the middle of each lane of a field that is `width` wide.
std::vector<marlo::TouchPoint> fingersOn(const std::vector<int>& lanes, double width);

}  // namespace test
