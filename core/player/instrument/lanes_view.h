#pragma once

namespace marlo {

class AbstractCanvas;
class LaneJudge;

/// The rhythm game's field: a medusa at the foot of each lane, and a fish for each note that falls to it.
class LanesView {
 public:
  void drawRhythm(AbstractCanvas& canvas);
  void drawRhythmNotes(AbstractCanvas& canvas, double now, const LaneJudge& judge) const;

 private:
  float laneX(int lane) const { return margin_ + static_cast<float>(lane) * spacing_; }

  /// Beside the outer lanes, and below the hit line.
  float margin_ = 10;
  float spacing_ = 10;
  float hitLine_ = 90;
};

}  // namespace marlo
