#pragma once

#include <cstdint>
#include <vector>

// The vocabulary that the elements share with the lines they are printed on.
namespace marlo {

enum class STEM_DIRECTION : uint8_t {
  Up = 0,
  Down = 1,
  Automatic = 2,  ///< From the clef, for the chord's average pitch.
  Opposite = 3,   ///< The opposite of Automatic.
};

/// A direction that is not decided yet is laid out like Down.
constexpr bool pointsUp(STEM_DIRECTION direction) { return direction == STEM_DIRECTION::Up; }

enum class SlurType { Below = 0, Above = 1, HammerOn = 2, PullOff = 3 };

enum class SlideType : uint32_t { None = 0, ToNext = 1, Into = 2, OutOf = 3 };

enum class ARPEGGIO_MODE : uint8_t { Plain = 0, Up = 1, Down = 2 };

enum class ORNAMENT_TYPE : uint8_t {
  Prall = 0,
  PrallUp = 1,
  PrallDown = 2,
  UpPrall = 3,
  DownPrall = 4,
  PrallPrall = 5,
  LinePrall = 6,
  PrallMordent = 7,
  Mordent = 8,
  UpMordent = 9,
  DownMordent = 10,
  Trill = 11,
  Turn = 12,
  ReverseTurn = 13,
};

struct BendPoint {
  float amount = 0;  ///< How far the pitch is bent.
  float time = 0;    ///< In twelfths of the note's length.

  bool operator==(const BendPoint&) const = default;
};

using BendPoints = std::vector<BendPoint>;

}  // namespace marlo
