/*
 * Checks how durations turn into ticks and text, and how a long length is cut into writable
 * values. A duration has a written form of base and dots, a tuplet ratio, and optionally an exact
 * length set from ticks, which replaces the written length but is still written relative to it.
 */
#include "core/elements/note_duration.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/base/error.h"

namespace marlo {
namespace {

NoteDuration value(uint16_t base, uint8_t dots, DurationTimes times = {}) {
  NoteDuration duration(base, dots);
  duration.setTimes(times);
  return duration;
}

// Takes the duration by value, so the caller's own stays as it was.
NoteDuration exact(NoteDuration duration, unsigned ticks, unsigned resolution) {
  duration.setTicks(ticks, resolution);
  return duration;
}

std::string textOf(const std::vector<NoteDuration>& values) {
  std::string text;
  for (const NoteDuration& each : values) text += (text.empty() ? "" : " ") + each.lily(false);
  return text;
}

TEST(NoteDuration, IsAWholeNumberOfTicksAtItsOwnResolution) {
  // An exact length is written as a factor: 3/8 over a quarter is 3/2, and 1/4 over a dotted
  // quarter is 2/3. The tuplet ratio still applies on top: 2/4 * 2/3 = 4/12. A ratio starting with
  // 0 leaves the length alone.
  const struct {
    NoteDuration duration;
    unsigned resolution;
    double ticks;
    const char* text;
  } cases[] = {
      {value(1, 0), 1, 1, "1"},
      {value(8, 1), 16, 3, "8."},
      {value(4, 2), 16, 7, "4.."},
      {value(8, 0, {2, 3}), 24, 2, "8"},
      {value(4, 0, {0, 3}), 12, 3, "4"},
      {value(0, 0), 1, 0, "0"},
      {exact(value(4, 0), 3, 8), 8, 3, "4*3/2"},
      {exact(value(4, 0), 0, 8), 8, 0, "4*0"},
      {exact(value(4, 0), 5, 0), 4, 0, "4*0"},
      {exact(value(4, 1), 1, 4), 8, 2, "4.*2/3"},
      {exact(value(4, 0, {2, 3}), 2, 4), 12, 4, "4*2/1"},
      {exact(value(4, 0, {2, 3}), 1, 12), 36, 2, "4*1/3"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    EXPECT_EQ(each.duration.getMinResolution(), each.resolution);
    EXPECT_DOUBLE_EQ(each.duration.getTicks(each.resolution), each.ticks);
    EXPECT_EQ(each.duration.lily(false), each.text);
  }
}

TEST(NoteDuration, KeepsItsWrittenFormBehindTheExactOne) {
  NoteDuration duration = exact(value(4, 0, {0, 3}), 3, 8);
  EXPECT_EQ(duration.getNonVirtualMinResolution(), 4u);
  // Drops the exact 3/8, and the written quarter is back.
  duration.virtual_reset();
  duration.removeDots();
  EXPECT_EQ(duration.getTicks(4), 1);
}

TEST(NoteDuration, RefusesAResolutionBeyond31Bits) {
  EXPECT_THROW(value(4, 200).getMinResolution(), MarloException);
  // 65535 * 65535 would still fit 32 unsigned bits, but not 31.
  EXPECT_THROW(value(65535, 0, {1, 65535}).getMinResolution(), MarloException);
}

TEST(NoteDuration, LoadsOnlyPlainValuesFromTicks) {
  const struct {
    int resolution, ticks;
    const char* text;
  } cases[] = {{4, 1, "4"}, {8, 8, "1"}, {4, 3, "0"}, {16, 1, "0"}, {3, 1, "0."}, {4, 0, "0."}, {0, 1, "0."}};
  for (const auto& each : cases) {
    // Starts dotted, so the text shows whether loading removed the dot.
    NoteDuration duration(2, 1);
    duration.loadFromTick(each.resolution, each.ticks);
    EXPECT_EQ(duration.lily(false), each.text) << each.ticks << "/" << each.resolution;
  }
}

TEST(LengthSplitting, CutsAtEveryBoundary) {
  // The first boundary may differ from the later ones: 2.5 with 0.25 and then 1 gives 1/4, 1, 1,
  // 1/4. A remainder without a plain value gets a factor: 0.55 - 0.25 = 0.3 is 6/5 of a quarter.
  const struct {
    double length, first, then;
    const char* values;
  } cases[] = {
      {0.75, 1, 1, "2 4"},
      {2.5, 0.25, 1, "4 1 1 4"},
      {1.5, 0.75, 0.75, "2 4 2 4"},
      {2.4375, 4, 4, "1 1 4 8 16"},
      {0.55, 0.25, 1, "4 4*6/5"},
      {0.09375, 1, 1, "4*3/8"},
      {1.5, 0, 1, "1 2"},
      {1.75, 0.25, 0, "4 1 2"},
      {0, 1, 1, ""},
      {-1, 1, 1, ""},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(textOf(load_from_tick(each.length, each.first, each.then, 160)), each.values) << each.length;
  }
  EXPECT_EQ(textOf(load_from_tick_whole(8, 11, 1, 8)), "8 1 4");
}

TEST(LengthSplitting, RefusesEndlessLengths) {
  // A million pieces, then a billion whole notes, then no end at all.
  EXPECT_THROW(load_from_tick(1000, 1, 0.001, 4), MarloException);
  EXPECT_THROW(load_from_tick(1e9, 1e9, 1e9, 4), MarloException);
  EXPECT_THROW(load_from_tick(std::numeric_limits<double>::infinity(), 1, 0, 4), MarloException);
}

}  // namespace
}  // namespace marlo
