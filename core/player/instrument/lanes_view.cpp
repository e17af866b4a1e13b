/*
 * Lays out the lanes of the rhythm game and draws the fish that fall down them. drawRhythm stores
 * the margin, spacing and hit line that drawRhythmNotes relies on, so it must run first and again
 * after a change of size. The judge supplies both the held lanes and the falling notes.
 */
#include "core/player/instrument/lanes_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/canvas/abstract_canvas.h"
#include "core/player/lane_judge.h"

namespace marlo {
namespace {

struct LaneLook {
  std::string medusa;
  std::string fish;
  CANVAS_COLOR color;
};

// The table is built on the first call and then kept, so the returned reference stays valid. The
// lane is not checked and must be from 0 to kLaneCount - 1.
const LaneLook& lookOf(int lane) {
  static const std::array<LaneLook, kLaneCount> kLooks = {{
      {"marlorhythm/meduses/meduse-rose.png", "marlorhythm/fishs/fish-rose.png", BLUE},
      {"marlorhythm/meduses/meduse-verte.png", "marlorhythm/fishs/fish-vert.png", RED},
      {"marlorhythm/meduses/meduse-violette.png", "marlorhythm/fishs/fish-violet.png", ORANGE},
      {"marlorhythm/meduses/meduse-jaune.png", "marlorhythm/fishs/fish-jaune.png", GREEN},
  }};
  return kLooks[static_cast<size_t>(lane)];
}

constexpr float kFishSize = 0.7f;
constexpr float kMedusaSize = 0.8f;
constexpr float kHeldMedusaSize = 0.9f;
/// A fish that is due sits this far above the hit line.
constexpr double kFishLift = 2;

}  // namespace

void LanesView::drawRhythm(AbstractCanvas& canvas) {
  const double width = canvas.getWidth();
  const double height = canvas.getHeight();
  // With four lanes on an 800 by 600 canvas, the margin is the smaller of 100 and 48. The lanes
  // then stand 704 / 3 apart and the hit line is at 552.
  margin_ = static_cast<float>(std::floor(std::min(width * 0.5 / kLaneCount, height * 0.08)));
  spacing_ = static_cast<float>((width - 2 * margin_) / (kLaneCount - 1));
  hitLine_ = static_cast<float>(height - margin_);
  for (int lane = 0; lane < kLaneCount; ++lane)
    canvas.drawImg(lookOf(lane).medusa, laneX(lane), hitLine_, kMedusaSize);
}

void LanesView::drawRhythmNotes(AbstractCanvas& canvas, double now, const LaneJudge& judge) const {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (!judge.heldLanes.test(static_cast<size_t>(lane))) continue;
    // The larger picture goes over the one in the background, so a lane shrinks back once it is no
    // longer held.
    canvas.drawImg(lookOf(lane).medusa, laneX(lane), hitLine_, kHeldMedusaSize);
  }
  for (const auto& [timeMs, lane] : judge.fallingNotes()) {
    // A note kFallMs away is at the top, less the lift, and one that is due sits just above the
    // hit line. With the line at 552, a note half that time away is at 276 - 2 = 274.
    const double y = hitLine_ * (1 - (timeMs - now) / kFallMs) - kFishLift;
    canvas.setColor(lookOf(lane).color);
    canvas.drawImg(lookOf(lane).fish, laneX(lane), static_cast<float>(y), kFishSize);
  }
}

}  // namespace marlo
