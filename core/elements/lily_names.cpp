/*
 * Spells pitches as LilyPond names: a letter, then "is" or "es" for each accidental, then an
 * apostrophe or comma for each octave mark. Both midi_to_lily forms only work out these three
 * parts and leave their order to one shared helper.
 */
#include "core/elements/lily_names.h"

#include <cstdlib>
#include <string_view>

#include "core/base/numbers.h"
#include "core/elements/pitches.h"

namespace marlo {
namespace {

constexpr std::string_view kLetterOfStep = "cdefgab";
constexpr std::string_view kLetterOfPitchClass = "ccddeffggaab";

std::string spell(char letter, int octaveMarks, int accidentals) {
  std::string name(1, letter);
  for (int i = 0; i < std::abs(accidentals); ++i) name += accidentals > 0 ? "is" : "es";
  name.append(static_cast<size_t>(std::abs(octaveMarks)), octaveMarks > 0 ? '\'' : ',');
  return name;
}

}  // namespace

std::string lily_header() { return "\\version \"2.16.0\"\n"; }

std::string lily_footer() { return {}; }

std::string midi_to_lily(int midi) {
  const int pitchClass = mod(midi, 12);
  // Rounds down where integer division would round toward zero, so -1 lands in octave -1, not 0.
  const int octave = truncated(std::floor(midi / 12.0));
  return spell(kLetterOfPitchClass[static_cast<size_t>(pitchClass)], octave - kUnmarkedOctave,
               isBlackPiano(pitchClass) ? 1 : 0);
}

std::string midi_to_lily(int step, int octaveMarks, int accidentals) {
  // A step outside the scale sounds as c.
  const auto index = static_cast<size_t>(step);
  // A negative step turns into a huge index, so the one comparison catches it too.
  return spell(kLetterOfStep[index < kLetterOfStep.size() ? index : 0], octaveMarks, accidentals);
}

}  // namespace marlo
