#pragma once

#include "tools/diagram_generator/voicing.h"

namespace diagram_generator {

/// Gives the voicing its easiest fingering and adds the effort to its cost.
/// False when four fingers cannot hold its frets.
bool assignFingers(Voicing& voicing);

}  // namespace diagram_generator
