/*
 * Draws stems, flags and beams from the places where the chords' heads were last drawn. For a
 * group, draw fits a straight line to the heads, runs each stem to that line, adds the further
 * beams pair by pair and ends with the main beam. A lone chord uses the same line laid flat.
 * Heights grow downwards, so stems that point up look for the smallest y. Under a tablature the
 * fitted line is not used for drawing.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/log.h"
#include "core/base/text.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/beam.h"
#include "core/elements/chord.h"

namespace marlo {
namespace {

// The limit applies to each step between neighbours, before the average is taken.
constexpr float kSteepestSlope = 0.5f;
// An average below this is drawn flat.
constexpr float kGentlestSlope = 0.2f;
/// Under a tablature, flags and beams are placed as for a head this far above the top of the stem.
constexpr float kTabHeadLift = 10;

/// A further beam, for the values shorter than a base, and its distance from the main one.
struct SecondaryBeam {
  uint16_t shorterThan;
  unsigned level;
};

// A base of 16 passes only the first test and gets one further beam at level 5. A base of 32 gets
// levels 5 and 10, and 64 gets all three.
constexpr auto kSecondaryBeams = std::to_array<SecondaryBeam>({{8, 5}, {16, 10}, {32, 14}});

uint16_t baseOf(const Chord& chord) { return chord.getDuration().getBase(); }

// A stem at zero counts as not yet drawn. Such chords are left out, since they would pull the beam
// to the edge.
bool isPlaced(const Chord& chord) { return chord.drawn.stemX > 0; }

unsigned wholeX(float x) { return truncated<unsigned>(x); }

}  // namespace

float Beam::outerNoteY(const Chord& chord) const {
  return stemsUp() ? chord.drawn.minNoteY : chord.drawn.maxNoteY;
}

/// Where a stem of the standard length must stand to clear the heads and the tremolo.
float Beam::stemFootY(const Chord& chord) const {
  return outerNoteY(chord) + (stemsUp() ? -chord.drawn.stemExtra : chord.drawn.stemExtra);
}

void Beam::setAngleExtrema() {
  // A single chord has no slope to fit, so the line stays as it was.
  if (chords_.size() < 2) return;
  if (const Chord& last = *chords_.back(); !isPlaced(last)) {
    MARLO_WARNING("error beam lastChord pos x : " + to_string(last.drawn.stemX));
    return;
  }
  if (const Chord& first = *chords_.front(); !isPlaced(first)) {
    MARLO_WARNING("error beam firstChord pos x" + to_string(first.drawn.stemX));
    return;
  }

  float slopes = 0;
  for (size_t i = 1; i < chords_.size(); ++i) {
    const float run = chords_[i]->drawn.x - chords_[i - 1]->drawn.x;
    const float rise = outerNoteY(*chords_[i]) - outerNoteY(*chords_[i - 1]);
    // Heads at x 0, 40 and 80 with y 100, 90 and 60 give slopes of -0.25 and -0.75. The second is
    // held to -0.5, and the average is -0.375. Two heads at the same x add nothing but still count
    // in the average.
    if (run != 0) slopes += std::clamp(rise / run, -kSteepestSlope, kSteepestSlope);
  }
  slope_ = slopes / static_cast<float>(chords_.size() - 1);
  if (std::abs(slope_) < kGentlestSlope) slope_ = 0;

  const auto interceptThrough = [&](const Chord& chord) {
    return stemFootY(chord) - slope_ * chord.drawn.stemX;
  };
  intercept_ = interceptThrough(*chords_.front());
  for (const Chord* chord : chords_) {
    if (!isPlaced(*chord)) continue;
    const float own = interceptThrough(*chord);
    // The line moves away from the heads until it clears the chord that reaches furthest, so no
    // placed chord gets a stem shorter than its standard length.
    intercept_ = stemsUp() ? std::min(intercept_, own) : std::max(intercept_, own);
  }
}

void Beam::draw(AbstractCanvas& canvas, float scale) {
  // Only the last chord of a group draws. By then the chords before it have been given their
  // places.
  if (next) return;
  if (previous) {
    if (chords_.empty()) init();
    setAngleExtrema();
    drawStems(canvas, scale);
    drawBeam(canvas, *chords_.front(), *owner_, scale, 0);
  } else if (baseOf(*owner_) > 1) {
    // A flat line through the chord's own foot lets drawStem ask getY as it does for a group.
    slope_ = 0;
    intercept_ = stemFootY(*owner_);
    drawSingle(canvas, scale);
  }
}

void Beam::drawStem(AbstractCanvas& canvas, Chord& chord, float scale) const {
  BeatPosition& place = chord.drawn;
  // The stem under a tablature has a fixed length and does not touch the chord's vertical bounds.
  // It comes before the test for notes, so a chord without notes gets one too.
  if (tablature) return canvas.drawTabStem(place.getMiddleNoteX(0), place.tabStemY, scale, 20 * scale);
  if (chord.getNotes().empty()) return;
  const float y = getY(wholeX(place.stemX));
  if (stemsUp()) {
    // The bound of the chord grows with the stem, leaving a margin beyond its tip.
    place.minY = y - 25 * scale;
    // The stem starts at the head furthest from the beam, so it passes all the heads. Its length
    // is divided by the scale, which the canvas receives separately.
    canvas.drawRightStem(place.stemX, place.maxNoteY, scale, (place.maxNoteY - y) / scale);
  } else {
    place.maxY = y + 30 * scale;
    canvas.drawLeftStem(place.stemX, place.minNoteY, scale, (y - place.minNoteY) / scale);
  }
}

void Beam::drawSingle(AbstractCanvas& canvas, float scale) const {
  drawStem(canvas, *owner_, scale);
  const uint16_t base = baseOf(*owner_);
  // A base of 8 takes the single flag, and 16 or more the double one. Longer values have a stem
  // only.
  if (base != 8 && base < 16) return;

  const BeatPosition& place = owner_->drawn;
  const float x = tablature ? place.getMiddleNoteX(0) : place.stemX;
  const float y = tablature ? place.tabStemY - kTabHeadLift * scale : stemFootY(*owner_);
  // A flag runs back from the tip of its stem, so a stem that points up has a flag that hangs down.
  const bool hangs = stemsUp() && !tablature;
  const auto single = hangs ? &AbstractCanvas::drawNoteSingleFlagDown : &AbstractCanvas::drawNoteSingleFlagUp;
  const auto doubled =
      hangs ? &AbstractCanvas::drawNoteDoubleFlagDown : &AbstractCanvas::drawNoteDoubleFlagUp;
  (canvas.*(base == 8 ? single : doubled))(x, y, scale);
}

void Beam::drawStems(AbstractCanvas& canvas, float scale) const {
  const Chord* left = nullptr;
  for (size_t i = 0; i < chords_.size(); ++i) {
    Chord& chord = *chords_[i];
    if (!isPlaced(chord)) continue;
    drawStem(canvas, chord, scale);
    if (left)
      drawSecondaryBeams(canvas, *left, chord, i + 1 < chords_.size() ? chords_[i + 1] : nullptr, scale);
    // The last placed chord stays on the left, so the further beams bridge a chord that has no
    // place.
    left = &chord;
  }
}

void Beam::drawSecondaryBeams(AbstractCanvas& canvas, const Chord& left, const Chord& right,
                              const Chord* after, float scale) const {
  const auto drawLevels = [&](Stroke stroke, const Chord& from, const Chord& to, uint16_t base) {
    for (const SecondaryBeam& beam : kSecondaryBeams) {
      if (base > beam.shorterThan) (this->*stroke)(canvas, from, to, scale, beam.level);
    }
  };
  const uint16_t leftBase = baseOf(left);
  const uint16_t rightBase = baseOf(right);
  // Full beams reach across only at the levels both chords have: 16 beside 32 share level 5, and
  // the rest is left to the stubs.
  drawLevels(&Beam::drawBeam, left, right, std::min(leftBase, rightBase));

  // A chord with more beams than its neighbours gets stubs.
  if (&left == chords_.front() && leftBase > rightBase)
    drawLevels(&Beam::drawLeftBeam, left, right, leftBase);
  // In a middle chord, the stub points towards the next one: in 8, 16, 8 the 16 gets it on its
  // right. The last chord has nothing after it, so in 8, 16 the stub points back. If the next
  // chord is at least as short, no stub is needed, as the full beam to it covers the level.
  if (rightBase <= leftBase) return;
  if (!after) {
    drawLevels(&Beam::drawRightBeam, left, right, rightBase);
  } else if (rightBase > baseOf(*after)) {
    drawLevels(&Beam::drawLeftBeam, right, *after, rightBase);
  }
}

void Beam::drawBeam(AbstractCanvas& canvas, const Chord& left, const Chord& right, float scale,
                    unsigned level) const {
  if (isPlaced(right)) drawSpan(canvas, left, left.drawn.stemX, right.drawn.stemX, scale, level);
}

void Beam::drawLeftBeam(AbstractCanvas& canvas, const Chord& left, const Chord& right, float scale,
                        unsigned level) const {
  const float x = left.drawn.stemX;
  // The stub covers a third of the gap: stems at 30 and 60 give 30 to 40 here, and 50 to 60 in
  // drawRightBeam.
  if (isPlaced(right)) drawSpan(canvas, left, x, x + (right.drawn.stemX - x) / 3, scale, level);
}

void Beam::drawRightBeam(AbstractCanvas& canvas, const Chord& left, const Chord& right, float scale,
                         unsigned level) const {
  const float x = right.drawn.stemX;
  if (isPlaced(right)) drawSpan(canvas, left, x - (x - left.drawn.stemX) / 3, x, scale, level);
}

void Beam::drawSpan(AbstractCanvas& canvas, const Chord& left, float x1, float x2, float scale,
                    unsigned level) const {
  if (!isPlaced(left)) return;
  const auto y = [&](float x) {
    // A beam under a tablature is level, at the height of the left chord. Otherwise both ends lie
    // on the fitted line, taken at whole x as for the stems, so that they meet.
    return tablature ? left.drawn.tabStemY - kTabHeadLift * scale : getY(wholeX(x));
  };
  if (stemsUp() && !tablature) {
    canvas.drawTopBeam(x1, y(x1), x2, y(x2), scale, level);
  } else {
    canvas.drawBottomBeam(x1, y(x1), x2, y(x2), scale, level);
  }
}

}  // namespace marlo
