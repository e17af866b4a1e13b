#pragma once

#include <map>

#include "core/canvas/glyphs/pen.h"

// The drawings of all glyphs, in design units. Staff lines lie about 7.1 apart, and a note head is centred
// 4.125 below its anchor. Run glyph-sheet after a change, and look at the result.
namespace marlo::glyphs {

using TypeCase = std::map<ElementId, Pen>;

inline constexpr double kHeadCentre = 4.125;

void addClefsAndAccidentals(TypeCase& glyphs);
void addNotesAndRests(TypeCase& glyphs);
void addMarks(TypeCase& glyphs);
void addDigits(TypeCase& glyphs);
void addLetters(TypeCase& glyphs);
Pen hand();

}  // namespace marlo::glyphs
