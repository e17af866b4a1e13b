#pragma once

#include <cstddef>
#include <vector>

#include "core/chords/chord_name.h"

// Which chords the tables hold, and how many voicings of each.
namespace diagram_generator {

struct WantedChord {
  marlo::ChordName chord;
  size_t count = 1;
};

std::vector<WantedChord> guitarChords();
std::vector<WantedChord> ukuleleChords();

}  // namespace diagram_generator
