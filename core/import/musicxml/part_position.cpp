/*
 * Keeps the true and the counted position of a part in step through notes, jumps and measure ends.
 * pass records where the two part, and jump uses that record to land on the true place.
 */
#include "core/import/musicxml/part_position.h"

#include <algorithm>
#include <cmath>

#include "core/base/numbers.h"
#include "core/score/tick_set.h"

namespace marlo::musicxml {
namespace {

/// Above the error of summed doubles, and below any tick.
constexpr double kSamePlace = 1e-10;

}  // namespace

void PartPosition::pass(double length, Length counted) {
  now_ += length;
  counted_ += counted.wholeNotes();
  furthest_ = std::max(furthest_, now_);
  // A triplet eighth written as 1 of 4 divisions counts 1/16 but lasts 1/12. A backup to 1/16 then
  // lands on 1/12.
  if (std::abs(now_ - counted_) > kSamePlace) corrections_.emplace(counted_, now_);
}

void PartPosition::jump(Length distance) {
  now_ = counted_ = std::max(counted_ + distance.wholeNotes(), 0.0);
  const auto known = corrections_.lower_bound(counted_ - kSamePlace);
  if (known != corrections_.end() && known->first < counted_ + kSamePlace) {
    now_ = known->second;
  } else {
    // No recorded correction fits this place, so the resolution must be able to hold the jump
    // itself.
    resolution_ = merge_resolution(resolution_, checkedTick(distance.denominator));
  }
  furthest_ = std::max(furthest_, now_);
}

void PartPosition::endMeasure() {
  // The next measure starts with both counts equal, so the old corrections no longer apply.
  now_ = counted_ = furthest_;
  corrections_.clear();
}

}  // namespace marlo::musicxml
