/*
 * Combines layout boxes, from single elements up to runs of ticks. Row heights and the widths that
 * a tick shares take the larger value, while what stacks or stands side by side is added. Both
 * merge and addForStaffBar end in mergeExtents, which also takes over the rows.
 */
#include "core/layout/dimensions.h"

#include <algorithm>
#include <array>

#include "core/base/numbers.h"

namespace marlo {
namespace {

using Field = int Dimensions::*;

constexpr auto kRows = std::to_array<Field>(
    {&Dimensions::rhythmMarkRow, &Dimensions::sectionRow, &Dimensions::tempoRow, &Dimensions::fretDiagramRow,
     &Dimensions::voltaRow, &Dimensions::palmMuteRow, &Dimensions::letRingRow, &Dimensions::harmonicRow,
     &Dimensions::dynamicsRow, &Dimensions::pedalRow});

/// The widths that the elements of one tick share.
constexpr auto kSharedWidths =
    std::to_array<Field>({&Dimensions::width, &Dimensions::accidentalPadding, &Dimensions::fingerPadding,
                          &Dimensions::signsPadding, &Dimensions::repeatPadding, &Dimensions::barPadding});

template <typename... Terms>
int sum(Terms... terms) {
  // Each term becomes a double before adding, so large ints cannot overflow on the way.
  return truncated((static_cast<double>(terms) + ...));
}

void extend(Dimensions& box, float amount, bool upwards) {
  if (upwards) {
    box.yMin = sum(box.yMin, -amount);
  } else {
    box.yMax = sum(box.yMax, amount);
  }
}

void mergeExtents(Dimensions& box, const Dimensions& other) {
  // An untouched box has the largest int as yMin, so the first box merged into it sets the top.
  box.yMin = std::min(box.yMin, other.yMin);
  box.yMax = std::max(box.yMax, other.yMax);
  box.littleMerge(other);
}

}  // namespace

void Dimensions::addRelativeBottomOfChord(float amount, STEM_DIRECTION stem) {
  extend(*this, amount, !pointsUp(stem));
}

void Dimensions::addRelativeTopOfChord(float amount, STEM_DIRECTION stem) {
  extend(*this, amount, pointsUp(stem));
}

int Dimensions::getTotalPaddingLeft() const {
  return sum(signsPadding, repeatPadding, barPadding, gracePadding, accidentalPadding, fingerPadding);
}

int Dimensions::getTotalWidth() const { return sum(getTotalPaddingLeft(), width, paddingRight); }

// Multiplying by -1.0 negates in double, since the lowest int has no positive counterpart. A box
// from -20 to 60 without extras is 80 high.
int Dimensions::getTotalHeight() const { return sum(yMax, extraHeight1, extraHeight2, -1.0 * yMin); }

void Dimensions::littleMerge(const Dimensions& other) {
  for (const Field row : kRows) this->*row = std::max(this->*row, other.*row);
}

void Dimensions::merge(const Dimensions& other) {
  for (const Field shared : kSharedWidths) this->*shared = std::max(this->*shared, other.*shared);
  lyricsHeight = sum(lyricsHeight, other.lyricsHeight);
  mergeExtents(*this, other);
}

void Dimensions::addForTick(const Dimensions& other) {
  merge(other);
  // merge leaves this field alone, so it is added just once: grace chords of 12 and 12 need 24,
  // while accidentals of 8 and 10 share 10.
  gracePadding = sum(gracePadding, other.gracePadding);
}

void Dimensions::addForStaffBar(const Dimensions& other) {
  // Lyrics of 20 and 30 need 30 here, where merge would stack them to 50.
  lyricsHeight = std::max(lyricsHeight, other.lyricsHeight);
  mergeExtents(*this, other);
}

}  // namespace marlo
