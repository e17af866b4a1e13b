#pragma once

#include <algorithm>

namespace marlo::misc {

/// The keys of a piano, as MIDI numbers.
inline constexpr int kLowestKey = 21;
inline constexpr int kKeyCount = 88;
/// In semitones.
inline constexpr int kOctave = 12;

/// The MIDI number of a positive frequency, with its fraction of a semitone.
double exactMidi(double hertz);
/// The nearest MIDI number; -1 unless the frequency is positive.
int freq_to_midi(double hertz);
/// "A0" to "C8", spelt with sharps; empty for what is not a piano key.
const char* midi_to_note(int midi);
/// -1 for any other name.
int note_to_midi(const char* name);

/// The index of the first largest value; 0 when there is none.
template <typename Number>
int imax(const Number* values, int count) {
  return count < 1 ? 0 : static_cast<int>(std::max_element(values, values + count) - values);
}

inline double min(double a, double b) { return std::min(a, b); }

}  // namespace marlo::misc
