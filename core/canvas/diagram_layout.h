#pragma once

#include <cstddef>

// What a chord diagram and the routines that draw it agree on.
namespace marlo {

/// The fret of a string that is not played.
inline constexpr int kMutedString = -1;
inline constexpr int kNoFinger = -1;

/// The keyboard of a piano diagram: two octaves from C.
inline constexpr int kDiagramKeys = 24;

/// The distance between two strings of a chord box at scale 1. The four of a ukulele lie wider apart.
constexpr float diagramStringSpacing(size_t strings) { return strings == 4 ? 18 : 13; }

}  // namespace marlo
