#pragma once

#include <vector>

#include "tools/diagram_generator/voicing.h"

namespace diagram_generator {

struct TableEntry {
  int code = 0;
  std::vector<Voicing> voicings;
};

using Table = std::vector<TableEntry>;

// Both throw when the fretboard has fewer voicings of a chord than are wanted.
Table guitarTable();
Table ukuleleTable();

}  // namespace diagram_generator
