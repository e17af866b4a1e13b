/*
 * Matches a pair of pattern names to the fractions by which a swing lengthens and shortens two
 * notes, and writes the names back as LilyPond text.
 */
#include "core/elements/rhythm_mark.h"

#include <array>
#include <string_view>

#include "core/base/log.h"

namespace marlo {
namespace {

struct Swing {
  std::string_view played;
  uint8_t firstPart;
  uint8_t secondPart;
  uint8_t divisor;
  uint16_t unit;
};

// In each row the two parts add up to twice the divisor, so a swung pair takes as long as the
// written one: for triplets 4/3 + 2/3 = 2.
constexpr auto kSwings = std::to_array<Swing>({
    {"rhyMarkIIEighths", 1, 1, 1, 8},
    {"rhyMarkTriplets", 4, 2, 3, 8},
    {"rhyMarkDottedEighths", 3, 1, 2, 8},
    {"rhyMarkScottishEighths", 1, 3, 2, 8},
    {"rhyMarkIISixteenths", 1, 1, 1, 16},
    {"rhyMarkSixteenthTriplets", 4, 2, 3, 16},
    {"rhyMarkDottedSixteenths", 3, 1, 2, 16},
    {"rhyMarkScottishSixteenths", 1, 3, 2, 16},
});

std::string_view evenPairOf(uint16_t unit) { return unit == 8 ? "rhyMarkIIEighths" : "rhyMarkIISixteenths"; }

}  // namespace

RhythmMark::RhythmMark(std::string written, std::string played)
    : firstPattern(std::move(written)), secondPattern(std::move(played)) {
  // Both names have to fit: "rhyMarkTriplets" is accepted after "rhyMarkIIEighths" but not after
  // "rhyMarkIISixteenths". Without a match the parts keep their defaults of 1 and unit stays 0,
  // while the names are kept for output.
  for (const Swing& swing : kSwings) {
    if (secondPattern != swing.played || firstPattern != evenPairOf(swing.unit)) continue;
    firstPart = swing.firstPart;
    secondPart = swing.secondPart;
    divisor = swing.divisor;
    unit = swing.unit;
    return;
  }
  if (!firstPattern.empty() || !secondPattern.empty()) {
    MARLO_WARNING("Not handled RhythmMark: <" + firstPattern + "> <" + secondPattern + ">");
  }
}

std::unique_ptr<Drawable> RhythmMark::clone() const { return std::make_unique<RhythmMark>(*this); }

std::string RhythmMark::lily(bool plain, bool /*tab*/) const {
  return plain ? "" : "\\rhythmMark \\" + firstPattern + " \\" + secondPattern;
}

}  // namespace marlo
