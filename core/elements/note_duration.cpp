/*
 * Works out how long a note value lasts and cuts longer stretches into values. Lengths are in
 * whole notes, and a resolution is the number of ticks in one whole note. A value has a written
 * side, base and dots, and may be virtual, with an exact length that then decides its ticks while
 * the written side still gives its look. The tuplet ratio is applied last in both cases. The load
 * functions cut at the bar boundaries first and then fill each stretch with undotted values.
 */
#include "core/elements/note_duration.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"

namespace marlo {
namespace {

constexpr double kTolerance = 1e-5;
constexpr uint16_t kShortestSplitBase = 16;

unsigned checkedResolution(double resolution) {
  // Checked before the cast, since a double too large for unsigned has no defined result.
  if (resolution > limits::kMaxTick) raise_exception("A note value needs too fine a resolution");
  return static_cast<unsigned>(resolution);
}

unsigned rounded(double value) { return truncated<unsigned>(std::round(value)); }

/// Appends the values of a stretch that crosses no boundary, largest first.
void appendSegment(std::vector<NoteDuration>& values, double length, unsigned resolution) {
  // An index, because adding values may move the vector's storage and would break an iterator.
  const auto start = static_cast<std::ptrdiff_t>(values.size());
  double remaining = length;
  // Takes the largest value that fits, again and again: 0.75 becomes a half and a quarter.
  for (uint16_t base = 1; base <= kShortestSplitBase; base *= 2) {
    for (const double value = 1.0 / base; remaining + kTolerance >= value; remaining -= value) {
      values.emplace_back(base, 0);
    }
  }
  if (remaining <= kTolerance) return;
  // A rest shorter than a sixteenth is left, so this stretch's values give way to one virtual
  // quarter. A third of a whole note at resolution 96 becomes a quarter of exactly 32 ticks;
  // earlier stretches stay.
  values.erase(values.begin() + start, values.end());
  values.emplace_back(4, 0).setTicks(rounded(resolution * length), resolution);
}

}  // namespace

void NoteDuration::addDots() {
  // Stops at the limit, where counting on would wrap to 0 dots.
  if (dots_ < UINT8_MAX) ++dots_;
}

void NoteDuration::removeDots() {
  if (dots_ > 0) --dots_;
}

void NoteDuration::setTicks(unsigned ticks, unsigned resolution) {
  setExactLength(resolution == 0 ? 0 : static_cast<double>(ticks) / resolution, resolution);
}

void NoteDuration::setExactLength(double length, unsigned resolution) {
  // Base and dots keep their values, so the note still looks as written.
  virtual_ = true;
  exactLength_ = length;
  exactResolution_ = resolution;
}

double NoteDuration::withRatio(double length) const {
  return times_.isSet() ? length * times_.numerator / times_.denominator : length;
}

double NoteDuration::getTicks(unsigned resolution) const {
  return virtual_ ? withRatio(resolution * exactLength_) : getNonVirtualTicks(resolution);
}

double NoteDuration::getNonVirtualTicks(unsigned resolution) const {
  if (base_ == 0) return 0;
  double part = static_cast<double>(resolution) / base_;
  double length = part;
  // Halves the part before adding it: a quarter with two dots at resolution 96 is 24 + 12 + 6 =
  // 42.
  for (unsigned dot = 0; dot < dots_; ++dot) length += part *= 0.5;
  return withRatio(length);
}

unsigned NoteDuration::getMinResolution() const {
  const unsigned divisions = std::max<unsigned>(times_.denominator, 1);
  // A dotted quarter needs 4 x 2 = 8 ticks to the whole note, so that its dot is a whole tick.
  // Base 0 would give 0, hence the lower bound of 1.
  unsigned resolution = std::max(checkedResolution(std::ldexp(base_, dots_) * divisions), 1u);
  if (!virtual_) return resolution;
  resolution = merge_resolution(resolution, std::max(exactResolution_, 1u));
  // The ratio divides the exact length once more, which may fall between two ticks.
  const double ticks = getTicks(resolution);
  return equal(ticks, std::round(ticks)) ? resolution : checkedResolution(1.0 * resolution * divisions);
}

unsigned NoteDuration::getNonVirtualMinResolution() const {
  // Leaves out the exact length and, unlike getMinResolution, answers 0 for base 0.
  return checkedResolution(std::ldexp(base_, dots_) * (times_.isSet() ? times_.denominator : 1));
}

void NoteDuration::loadFromTick(int resolution, int ticks) {
  // Base 0 stays when no value matches. 24 ticks at resolution 96 are 16 sixty-fourths, a quarter;
  // 36 ticks match none of the undotted values from whole to eighth.
  base_ = 0;
  if (resolution == 0) return;
  const double sixtyFourths = static_cast<double>(ticks) / resolution * 64;
  if (sixtyFourths == 0 || sixtyFourths != std::floor(sixtyFourths)) return;
  dots_ = 0;
  for (uint16_t base = 1; base <= 8; base *= 2) {
    if (sixtyFourths * base == 64) base_ = base;
  }
}

std::string NoteDuration::lily(bool /*plain*/) const {
  std::string text = std::to_string(base_);
  text.append(dots_, '.');
  if (!virtual_) return text;

  // The exact length over the written one, both without the tuplet ratio. With n dots the written length is
  // 2^(n + 1) - 1 parts of base x 2^n.
  const double halvings = std::ldexp(1, dots_);
  // A quarter with an exact third at resolution 96 gives 32 x 4 = 128 over 96, written as 4*4/3.
  const auto numerator = truncated<uint64_t>(std::round(exactResolution_ * exactLength_) * base_ * halvings);
  const auto denominator = truncated<uint64_t>(exactResolution_ * (2 * halvings - 1));
  // Also keeps a resolution of 0, which setTicks pairs with length 0, away from the division
  // below.
  if (numerator == 0) return text + "*0";
  const uint64_t divisor = std::gcd(numerator, denominator);
  return text + "*" + std::to_string(numerator / divisor) + "/" + std::to_string(denominator / divisor);
}

std::vector<NoteDuration> load_from_tick(double length, double first, double then, unsigned resolution) {
  std::vector<NoteDuration> values;
  // Written as a negation so that a length that is not a number returns here too.
  if (!(length > kTolerance)) return values;
  // Without a bar length, what follows the first boundary is one stretch.
  const double spacing = then > kTolerance ? then : length;
  // Each whole note takes a value of its own, however long the bars are.
  if (!(length / std::min(spacing, 4.0) <= limits::kMaxBars)) raise_exception("Too many bars");

  // Length 1.25 with 0.25 left in the bar and bars of 1 gives a quarter, then a whole. The last
  // stretch is left to the call after the loop, and a first of 0 adds nothing.
  for (double room = std::max(first, 0.0); length > room + kTolerance; room = spacing) {
    appendSegment(values, room, resolution);
    length -= room;
  }
  appendSegment(values, length, resolution);
  return values;
}

std::vector<NoteDuration> load_from_tick_whole(unsigned resolution, unsigned ticks, unsigned first,
                                               unsigned then) {
  if (resolution == 0) return {};
  const double whole = resolution;
  return load_from_tick(ticks / whole, first / whole, then / whole, resolution);
}

}  // namespace marlo
