#include "core/import/musicxml/durations.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/score/tick_set.h"

namespace marlo::musicxml {
namespace {

using Values = std::vector<NoteDuration>;

/// A unit is the shortest note value.
constexpr uint32_t kUnitsPerWhole = 1024;
constexpr uint8_t kMostDots = 3;
/// How far, in whole notes, a rounded tuplet's note may lie from its true length.
constexpr double kMostRounding = 2.0 / kUnitsPerWhole;

/// The base of the longest plain value that fits into so many units.
uint16_t duration_switch(uint32_t units) {
  return static_cast<uint16_t>(kUnitsPerWhole / std::bit_floor(std::clamp(units, 1u, kUnitsPerWhole)));
}

uint32_t unitsIn(double wholeNotes) { return truncated<uint32_t>(wholeNotes * kUnitsPerWhole); }

bool isWholeUnits(Length length) { return kUnitsPerWhole % length.denominator == 0; }

/// The one value, with or without dots, that comes closest to the length.
NoteDuration nearestValue(double length) {
  const uint16_t base = duration_switch(unitsIn(length));
  const auto distance = [&](const NoteDuration& value) { return std::abs(value.getTicks(1) - length); };
  NoteDuration best(static_cast<uint16_t>(std::max(base / 2, 1)), 0);
  for (uint8_t dots = 0; dots <= kMostDots && distance(best) > 0; ++dots) {
    if (const NoteDuration value(base, dots); distance(value) < distance(best)) best = value;
  }
  return best;
}

/// Takes off the longest plain value until one value holds the rest.
Values split(Length length) {
  if (length.wholeNotes() > limits::kMaxBars) raise_exception("A note is too long");
  Values values;
  if (!isWholeUnits(length)) {
    values.assign(static_cast<size_t>(length.numerator / length.denominator), NoteDuration(1, 0));
    const double rest = Length(length.numerator % length.denominator, length.denominator).wholeNotes();
    values.push_back(nearestValue(rest));
    values.back().setExactLength(rest, checkedTick(length.denominator));
    return values;
  }
  for (double rest = length.wholeNotes(); rest > 0; rest -= values.back().getTicks(1)) {
    const NoteDuration nearest = nearestValue(rest);
    values.push_back(nearest.getTicks(1) == rest ? nearest : NoteDuration(duration_switch(unitsIn(rest)), 0));
  }
  return values;
}

std::optional<Values> tupletValues(Length length, DurationTimes ratio, double tolerance) {
  const Length written(length.numerator * ratio.denominator, length.denominator * ratio.numerator);
  NoteDuration nearest = nearestValue(written.wholeNotes());
  nearest.setTimes(ratio);
  if (std::abs(nearest.getTicks(1) - length.wholeNotes()) < tolerance) return Values{nearest};
  if (!isWholeUnits(written)) return std::nullopt;
  Values values = split(written);
  for (NoteDuration& value : values) value.setTimes(ratio);
  return values;
}

bool isRatioTerm(int notes) { return notes > 0 && notes <= UINT16_MAX; }

}  // namespace

Length::Length(int64_t count, int64_t perWholeNote)
    : numerator(count / std::gcd(count, perWholeNote)),
      denominator(perWholeNote / std::gcd(count, perWholeNote)) {}

Values get_real_duration(int duration, int divisions, TimeModification tuplet) {
  if (duration <= 0) return {};
  const Length length(duration, int64_t{4} * divisions);
  const NoteDuration nearest = nearestValue(length.wholeNotes());
  if (nearest.getTicks(1) == length.wholeNotes()) return {nearest};
  if (isRatioTerm(tuplet.normal) && isRatioTerm(tuplet.actual)) {
    const DurationTimes ratio{static_cast<uint16_t>(tuplet.normal), static_cast<uint16_t>(tuplet.actual)};
    // A file rounds by less than one division.
    const double tolerance = std::min(kMostRounding, 0.999 / (4.0 * divisions));
    if (auto values = tupletValues(length, ratio, tolerance)) return *std::move(values);
  }
  return split(length);
}

}  // namespace marlo::musicxml
