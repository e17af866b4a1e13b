#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/diagram_layout.h"

namespace diagram_generator {

using marlo::kMutedString;
using marlo::kNoFinger;

inline constexpr int kHighestFret = 15;

/// One way to play a chord, with the strings from left to right as in a chord box.
struct Voicing {
  std::vector<int> frets;
  /// 1 (index) to 4, 0 on an open string.
  std::vector<int> fingers;
  /// How unusual and how hard it is; 0 for a shape from the chord book.
  int cost = 0;

  /// The lowest and highest fret that is pressed, or 0 when none is.
  int lowestFret() const;
  int highestFret() const;

  /// Whether the two differ only in the strings that they mute.
  bool overlaps(const Voicing& other) const;

  std::string toText() const;
};

/// Reads "x32010-x32010": frets as hexadecimal digits, then the fingers, which may be left out.
Voicing voicingFromText(std::string_view text);

}  // namespace diagram_generator
