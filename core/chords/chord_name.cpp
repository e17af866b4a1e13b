/*
 * Converts a chord between its spelling (step plus accidental), its pitch classes from 0 to 11,
 * its decimal code and its text. Transposing and decoding both work on pitch classes and pass
 * through `spellPitchClass`, which turns the number back into a letter and an accidental. The
 * spelling lives in the ChordName, while the code keeps pitches alone, so C# and Db share a code
 * and decoding it gives C#. Suffixes and tones come from one table indexed by the type's number,
 * so table and enum must stay in step.
 */
#include "core/chords/chord_name.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/canvas/diagram_layout.h"

namespace marlo {
namespace {

// A zero ends nothing and sounds nothing: `getListNote` skips it. The root therefore can't be
// listed as an interval of 0, and a row holds at most six further tones.
struct ChordType {
  std::string_view suffix;
  /// Semitones above the root of every tone but the root itself; zeros fill the row.
  std::array<uint8_t, 6> intervals;
};

// In the order of TYPE_CHORD.
constexpr std::array<ChordType, kChordTypeCount> kChordTypes = {{
    {"", {4, 7}},
    {"m", {3, 7}},
    {"7", {4, 7, 10}},
    {"5", {7}},
    {"m7", {3, 7, 10}},
    {"sus4", {5, 7}},
    {"maj7", {4, 7, 11}},
    {"sus2", {2, 7}},
    {"add9", {4, 7, 14}},
    {"2", {2, 7}},
    {"9", {4, 7, 10, 14}},
    {"6", {4, 7, 9}},
    {"m9", {3, 7, 10, 14}},
    {"7sus4", {5, 7, 10}},
    {"m6", {3, 7, 9}},
    {"dim", {3, 6}},
    {"dim7", {3, 6, 9}},
    {"maj9", {4, 7, 11, 14}},
    {"m11", {3, 7, 10, 14, 17}},
    {"11", {4, 7, 10, 14, 17}},
    {"add4", {4, 5, 7}},
    {"3", {4}},
    {"m7b5", {3, 6, 10}},
    {"m13", {3, 7, 10, 14, 17, 20}},
    {"13", {4, 7, 10, 14, 17, 20}},
    {"aug", {4, 8}},
    {"aug7", {4, 8, 10}},
    {"4", {5, 7}},
    {"b5", {4, 6}},
    {"69", {4, 7, 9, 14}},
    {"sus9", {7, 14}},
    {"7b9", {4, 7, 10, 13}},
}};

constexpr std::string_view kLetters = "CDEFGAB";
// Parallel to `kLetters`: entry i is the pitch of letter i, as in G, step 4, pitch 7.
constexpr std::array<int, 7> kStepPitchClasses = {0, 2, 4, 5, 7, 9, 11};

// A chord code is three fields of two digits. Pitch classes are offset so that C is not 00.
constexpr int kCodeField = 100;
constexpr int kCodePitchOffset = 10;

const ChordType* findType(TYPE_CHORD type) {
  // A negative number becomes a huge index here, so the single bound check below also turns it
  // away. Unknown equals the table's size and gives null too.
  const auto index = static_cast<size_t>(type);
  return index < kChordTypes.size() ? &kChordTypes[index] : nullptr;
}

int pitchClassOf(uint8_t step, ACCIDENTIAL accidental) {
  const int natural = step < kStepPitchClasses.size() ? kStepPitchClasses[step] : 0;
  const int shift = accidental == ACCIDENTIAL::Sharp ? 1 : accidental == ACCIDENTIAL::Flat ? -1 : 0;
  // Wraps at both ends: Cb is 0 - 1 and becomes 11, and B# is 11 + 1 and becomes 0.
  return mod(natural + shift, kPitchClassCount);
}

std::string noteText(uint8_t step, ACCIDENTIAL accidental) {
  return (step < kLetters.size() ? kLetters[step] : '*') + toStringAccidantal(accidental);
}

std::string noteIdentifier(uint8_t step, ACCIDENTIAL accidental) {
  std::string text = noteText(step, accidental);
  std::replace(text.begin(), text.end(), '#', 'd');
  return text;
}

}  // namespace

std::string toStringAccidantal(ACCIDENTIAL accidental) {
  if (accidental == ACCIDENTIAL::Sharp) return "#";
  return accidental == ACCIDENTIAL::Flat ? "b" : "";
}

std::string toStringType(TYPE_CHORD type) {
  if (const ChordType* known = findType(type)) return std::string(known->suffix);
  // A number outside the enum can arrive through a chord code. 104000 has type field 40, which
  // gets no suffix and no warning, so that chord reads "C".
  if (type != TYPE_CHORD::Unknown) return "";
  MARLO_WARNING("CHORD_unknowed");
  return "CHORD_unknowed";
}

// `accidental` is both the wish and the result, so callers must set it beforehand. Pitch 3 becomes
// Eb if it came in as a flat, and D# otherwise.
void spellPitchClass(int pitch, uint8_t& step, ACCIDENTIAL& accidental) {
  int natural = mod(pitch, kPitchClassCount);
  if (!isBlackPiano(natural)) {
    // A white key forgets the wish for flats. Eb moved up one is E, and moving that up two gives
    // F#, whereas Eb moved up three at once gives Gb.
    accidental = ACCIDENTIAL::None;
  } else if (accidental == ACCIDENTIAL::Flat) {
    // Both neighbours of a black key are white and lie within 0 to 11, so this step needs no wrap
    // and the search below finds its letter.
    ++natural;
  } else {
    accidental = ACCIDENTIAL::Sharp;
    --natural;
  }
  const auto letter = std::find(kStepPitchClasses.begin(), kStepPitchClasses.end(), natural);
  step = static_cast<uint8_t>(letter - kStepPitchClasses.begin());
}

// Splits the code from the left: 110414 gives 11 - 10 = 1 for C#, type 04 for m7, and bass 14 - 10
// = 4 for E. The offset of ten lets bass digits 00 mean "no bass" while 10 means a bass of C.
ChordName::ChordName(int code)
    : ChordName(code / (kCodeField * kCodeField) - kCodePitchOffset,
                static_cast<TYPE_CHORD>(code / kCodeField % kCodeField)) {
  const int bassDigits = code % kCodeField;
  hasBass = bassDigits != 0;
  if (hasBass) spellPitchClass(bassDigits - kCodePitchOffset, bassStep, bassAccidental);
}

ChordName::ChordName(int pitchClass, TYPE_CHORD chordType) : type(chordType) {
  spellPitchClass(pitchClass, step, accidental);
}

int ChordName::rootPitchClass() const { return pitchClassOf(step, accidental); }

int ChordName::bassPitchClass() const { return pitchClassOf(bassStep, bassAccidental); }

int ChordName::toHashCode(bool withBass) const {
  const int rootDigits = kCodePitchOffset + rootPitchClass();
  const int bassDigits = withBass && hasBass ? kCodePitchOffset + bassPitchClass() : 0;
  return (rootDigits * kCodeField + static_cast<int>(type)) * kCodeField + bassDigits;
}

std::string ChordName::toString() const {
  std::string text = noteText(step, accidental) + toStringType(type);
  if (hasBass) text += "/" + noteText(bassStep, bassAccidental);
  return text;
}

std::string ChordName::toStringForCpp() const {
  std::string text = noteIdentifier(step, accidental);
  if (const std::string suffix = toStringType(type); !suffix.empty()) text += "_" + suffix;
  if (hasBass) text += "_" + noteIdentifier(bassStep, bassAccidental);
  return text;
}

void ChordName::tunePitch(int semitones) {
  if (semitones == 0) return;
  // The remainder keeps the sign, so -13 becomes -1, and `spellPitchClass` wraps the sum. It also
  // keeps the additions small for any argument.
  const int shift = semitones % kPitchClassCount;
  spellPitchClass(rootPitchClass() + shift, step, accidental);
  if (!hasBass) return;
  // Must be read before the next line changes `bassAccidental`, because the bass pitch is computed
  // from it.
  const int bass = bassPitchClass() + shift;
  // One symbol never mixes sharps and flats: Eb/G up three is Gb/Bb.
  if (accidental != ACCIDENTIAL::None) bassAccidental = accidental;
  spellPitchClass(bass, bassStep, bassAccidental);
}

std::vector<uint8_t> ChordName::getListNote() const {
  const int root = rootPitchClass();
  std::vector<uint8_t> keys = {static_cast<uint8_t>(root)};
  if (const ChordType* known = findType(type)) {
    for (const int interval : known->intervals) {
      // High tones fold back onto the two octaves, so the keys need not rise: B13 has root 11, and
      // its top interval gives 31 - 24 = 7. The bass of a slash chord is not among the keys.
      if (interval != 0) keys.push_back(static_cast<uint8_t>((root + interval) % kDiagramKeys));
    }
  }
  return keys;
}

}  // namespace marlo
