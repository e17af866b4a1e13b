/*
 * Converts between frequencies, MIDI numbers and note names in equal temperament, tuned to 440 Hz
 * at MIDI number 69. The names come from one table built on first use, and the way back from a
 * name searches that same table, so both directions agree on the spelling.
 */
#include "core/analysis/misc.h"

#include <array>
#include <cmath>
#include <string>

#include "core/base/numbers.h"

namespace marlo::misc {
namespace {

constexpr double kConcertPitchHertz = 440;
constexpr int kConcertPitchMidi = 69;
constexpr std::array<const char*, kOctave> kPitchClassNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                               "F#", "G",  "G#", "A",  "A#", "B"};

std::array<std::string, kKeyCount> keyNames() {
  std::array<std::string, kKeyCount> names;
  for (size_t key = 0; key < names.size(); ++key) {
    const size_t midi = kLowestKey + key;
    // MIDI 21 gives 21 % 12 = 9, "A", and 21 / 12 - 1 = 0, hence "A0".
    names[key] = kPitchClassNames[midi % kOctave] + std::to_string(midi / kOctave - 1);
  }
  return names;
}

}  // namespace

double exactMidi(double hertz) { return kConcertPitchMidi + kOctave * std::log2(hertz / kConcertPitchHertz); }

int freq_to_midi(double hertz) { return hertz > 0 ? truncated(std::round(exactMidi(hertz))) : -1; }

const char* midi_to_note(int midi) {
  // Static, so the pointers handed out stay valid after the call.
  static const auto names = keyNames();
  const bool isKey = midi >= kLowestKey && midi < kLowestKey + kKeyCount;
  return isKey ? names[static_cast<size_t>(midi - kLowestKey)].c_str() : "";
}

int note_to_midi(const char* name) {
  for (int midi = kLowestKey; name && midi < kLowestKey + kKeyCount; ++midi) {
    if (std::string_view(name) == midi_to_note(midi)) return midi;
  }
  return -1;
}

}  // namespace marlo::misc
