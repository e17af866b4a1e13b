#pragma once

#include <string>

namespace marlo {

/// The line that opens every LilyPond document we write.
std::string lily_header();
std::string lily_footer();

/// The absolute LilyPond name of a MIDI number, spelled with sharps: 61 is cis'.
std::string midi_to_lily(int midi);

/// The name of a step (0 c to 6 b). Positive counts raise, negative counts lower.
std::string midi_to_lily(int step, int octaveMarks, int accidentals);

}  // namespace marlo
