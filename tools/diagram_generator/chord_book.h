#pragma once

#include <vector>

#include "core/chords/chord_name.h"
#include "tools/diagram_generator/voicing.h"

// The shapes that every player learns. Custom, not effort, puts them ahead of what the search finds.
namespace diagram_generator {

/// The chord's open shapes, then its movable shapes from the nut upwards.
std::vector<Voicing> guitarBookShapes(const marlo::ChordName& chord);

std::vector<Voicing> ukuleleBookShapes(const marlo::ChordName& chord);

}  // namespace diagram_generator
