#pragma once

#include <vector>

#include "core/chords/chord_name.h"
#include "tools/diagram_generator/voicing.h"

namespace diagram_generator {

struct Fretboard {
  /// MIDI numbers of the open strings, from left to right.
  std::vector<int> openStrings;
  /// Whether the instrument is deep enough for its lowest note to be heard as the bass.
  bool hasBass = true;
};

/// Every playable voicing of the chord, with its fingers, the cheapest first.
std::vector<Voicing> searchFretboard(const Fretboard& fretboard, const marlo::ChordName& chord);

}  // namespace diagram_generator
