/*
 * Checks the small value types that layout computes with: the options, the box sizes and the
 * vertical edges of a beat. The expected numbers follow by hand from the few fields set in each
 * test. For the box sizes, the two ways of merging differ in which fields add up and which take
 * the larger value.
 */
#include <gmock/gmock.h>

#include "core/layout/beat_position.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Options, ResetConsumesThePendingTuningAndKeepsTheSettings) {
  Options options(1.5f, 800, 600);
  // The constructor takes 10 off the width it is given.
  EXPECT_EQ(options.width, 790);
  options.tuning = {69, 64};
  options.capo = 2;
  options.transposition = 3;
  options.reset();
  EXPECT_THAT(options.tuning, IsEmpty());
  // The capo goes back to -1 along with the tuning, while transposition and scale survive.
  EXPECT_EQ(options.capo, -1);
  EXPECT_EQ(options.transposition, 3);
  EXPECT_EQ(options.scale, 1.5f);
}

TEST(Options, InstrumentsFallBackToTheGuitar) {
  Options options(1, 800, 800);
  EXPECT_EQ(options.getInstrumentType(), INSTRUMENT_TYPE::Guitar);
  options.instrumentType = INSTRUMENT_TYPE::Ukulele;
  EXPECT_THAT(getTuning(options.getInstrumentType()), ElementsAre(69, 64, 60, 67));
  // A piano gets the six strings of a standard guitar, highest first, whereas None has no strings.
  EXPECT_THAT(getTuning(INSTRUMENT_TYPE::Piano), ElementsAre(64, 59, 55, 50, 45, 40));
  EXPECT_THAT(getTuning(INSTRUMENT_TYPE::None), IsEmpty());
}

TEST(Dimensions, ATickStacksLyricsAndGracesWhileABarKeepsTheLargest) {
  const Dimensions a{
      .yMin = -4, .yMax = 30, .gracePadding = 7, .accidentalPadding = 8, .width = 10, .lyricsHeight = 15};
  const Dimensions b{.yMin = 3,
                     .yMax = 50,
                     .gracePadding = 9,
                     .accidentalPadding = 5,
                     .width = 20,
                     .paddingRight = 99,
                     .pedalRow = 13,
                     .lyricsHeight = 15};
  Dimensions tick = a;
  tick.addForTick(b);
  // Grace paddings add up, 7 + 9 = 16, while the accidental padding and the width take the larger
  // value, 8 and 20. The right padding of 99 is not part of the total width. The height spans both
  // boxes, from -4 to 50.
  EXPECT_EQ(tick.getTotalPaddingLeft(), 16 + 8);
  EXPECT_EQ(tick.getTotalWidth(), 24 + 20);
  EXPECT_EQ(tick.getTotalHeight(), 54);
  EXPECT_EQ(tick.lyricsHeight, 30);
  EXPECT_EQ(tick.pedalRow, 13);

  Dimensions bar = a;
  bar.addForStaffBar(b);
  // The bar keeps its own width although b is wider, and lyrics take the larger height, not the
  // sum.
  EXPECT_EQ(bar.getTotalWidth(), a.getTotalWidth());
  EXPECT_EQ(bar.getTotalHeight(), 54);
  EXPECT_EQ(bar.lyricsHeight, 15);
  EXPECT_EQ(bar.pedalRow, 13);
}

TEST(Dimensions, SumsSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Dimensions box{.gracePadding = kMost, .width = kMost};
  // The box is added to itself, so the sum of its grace paddings alone would overflow an int.
  box.addForTick(box);
  EXPECT_EQ(box.getTotalWidth(), kMost);
}

TEST(BeatPosition, TheSideOfTheHeadsFollowsTheStem) {
  BeatPosition beat{.minY = 100, .maxY = 200, .scale = 2};
  // Y grows downwards and offsets are scaled: with the stem up, the bottom is 200 + 4 * 2 = 208.
  // With the stem down the sides swap, giving 100 - 8 = 92.
  EXPECT_EQ(beat.getRelativeBottomOfChord(4, STEM_DIRECTION::Up), 208);
  EXPECT_EQ(beat.getRelativeBottomOfChord(4, STEM_DIRECTION::Down), 92);
  EXPECT_EQ(beat.getRelativeTopOfChord(-10, STEM_DIRECTION::Up), 80);
  EXPECT_EQ(beat.getRelativeTopOfChord(-10, STEM_DIRECTION::Down), 220);
  // The add functions move the edges by unscaled, positive amounts: 100 - 6 = 94 and 200 + 10 =
  // 210.
  beat.addRelativeBottomOfChord(6, STEM_DIRECTION::Down);
  beat.addRelativeTopOfChord(10, STEM_DIRECTION::Down);
  EXPECT_EQ(beat.minY, 94);
  EXPECT_EQ(beat.maxY, 210);
}

}  // namespace
}  // namespace marlo
