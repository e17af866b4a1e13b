#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marlo {

enum class ACCIDENTIAL { Sharp = 0, Flat = 1, None = 2 };

/// The kinds of chord. The numbers are part of the chord code.
enum class TYPE_CHORD {
  Major = 0,
  Minor = 1,
  Seventh = 2,
  Fifth = 3,
  Minor7 = 4,
  Sus4 = 5,
  Major7 = 6,
  Sus2 = 7,
  Add9 = 8,
  Second = 9,
  Ninth = 10,
  Sixth = 11,
  Minor9 = 12,
  SeventhSus4 = 13,
  Minor6 = 14,
  Diminished = 15,
  Diminished7 = 16,
  Major9 = 17,
  Minor11 = 18,
  Eleventh = 19,
  Add4 = 20,
  Third = 21,
  Minor7Flat5 = 22,
  Minor13 = 23,
  Thirteenth = 24,
  Augmented = 25,
  Augmented7 = 26,
  Fourth = 27,
  Flat5 = 28,
  SixthNinth = 29,
  Sus9 = 30,
  SeventhFlat9 = 31,
  Unknown = 32,
};

inline constexpr int kChordTypeCount = static_cast<int>(TYPE_CHORD::Unknown);
inline constexpr int kPitchClassCount = 12;

/// "#", "b" or nothing.
std::string toStringAccidantal(ACCIDENTIAL accidental);

/// The suffix of a chord symbol, such as "m7".
std::string toStringType(TYPE_CHORD type);

/// Spells a pitch with flats when `accidental` is a flat on entry, and with sharps otherwise.
void spellPitchClass(int pitch, uint8_t& step, ACCIDENTIAL& accidental);

/// One chord symbol, such as C#m7/E. Steps run from 0 (C) to 6 (B).
class ChordName {
 public:
  ChordName() = default;
  /// The chord of a chord code, spelled with sharps.
  explicit ChordName(int code);
  ChordName(int pitchClass, TYPE_CHORD chordType);

  int rootPitchClass() const;
  int bassPitchClass() const;

  /// The chord code: two digits each for 10 + root, the type, and 10 + bass (00 without a bass).
  int toHashCode(bool withBass) const;

  /// The symbol as it is shown: "C#m7/E".
  std::string toString() const;
  /// The symbol as an identifier: "Cd_m7_E".
  std::string toStringForCpp() const;

  /// Transposes the root and the bass.
  void tunePitch(int semitones);

  /// The chord's tones, root first, as keys 0 to 23 of a two-octave keyboard.
  std::vector<uint8_t> getListNote() const;

  uint8_t step = 0;
  ACCIDENTIAL accidental = ACCIDENTIAL::None;
  TYPE_CHORD type = TYPE_CHORD::Major;
  bool hasBass = false;
  uint8_t bassStep = 0;
  ACCIDENTIAL bassAccidental = ACCIDENTIAL::None;
  /// The text that this name was read from had a fault.
  bool error = false;
};

}  // namespace marlo
