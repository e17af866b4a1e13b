/*
 * Derives a key's accidentals from its place in the circle of fifths. The constructors and
 * initWithMidiValue settle on a name, and setAccidental turns it into tonic, sign kind and altered
 * steps. The set that takes a previous key compares both lists to find the naturals. A separate
 * map holds the accidentals written in the current measure, which override the key until clear is
 * called.
 */
#include "core/elements/key_signature_change.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/log.h"
#include "core/base/numbers.h"

namespace marlo {
namespace {

/// The circle of fifths from seven flats in major; a minor key lies three names further on.
constexpr auto kFifths =
    std::to_array<std::string_view>({"ces", "ges", "des", "aes", "ees", "bes", "f", "c", "g", "d", "a", "e",
                                     "b", "fis", "cis", "gis", "dis", "ais"});
constexpr int kMostAccidentals = 7;

/// Flats are written in the reverse order.
constexpr std::array<unsigned, kMostAccidentals> kOrderOfSharps = {3, 0, 4, 1, 5, 2, 6};

using NamesByTonic = std::array<std::string_view, 12>;
// Of two spellings for a pitch class, each table holds one with at most six accidentals: "des" has
// five flats where "cis" would need seven sharps.
constexpr NamesByTonic kMajorNames = {"c", "des", "d", "ees", "e", "f", "fis", "g", "aes", "a", "bes", "b"};
constexpr NamesByTonic kMinorNames = {"c", "cis", "d", "ees", "e", "f", "fis", "g", "gis", "a", "bes", "b"};

/// The index in kFifths of the key without accidentals.
int plainKeyIndex(bool major) { return kMostAccidentals + (major ? 0 : 3); }

bool isKey(int fifths) { return fifths >= -kMostAccidentals && fifths <= kMostAccidentals; }

std::string nameOf(int fifths, bool major) {
  // The range check keeps the index inside kFifths: seven sharps in minor is 10 + 7 = 17, the last
  // name.
  if (!isKey(fifths)) return "c";
  const int index = plainKeyIndex(major) + fifths;
  return std::string(kFifths[static_cast<size_t>(index)]);
}

bool holds(const std::vector<unsigned>& steps, unsigned step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Steps stay below 12, so no two pairs of step and octave share a key.
unsigned measureKey(unsigned step, unsigned octave) { return step + 12 * octave; }

}  // namespace

KeySignatureChange::KeySignatureChange(std::string key, bool major) : key_(std::move(key)), major_(major) {
  setAccidental();
}

KeySignatureChange::KeySignatureChange(int fifths, bool major)
    : KeySignatureChange(nameOf(fifths, major), major) {}

void KeySignatureChange::setAccidental() {
  tonic_ = 0;
  accidentals_.clear();
  const std::string_view name = key_ == "es" ? "ees" : key_ == "as" ? "aes" : std::string_view(key_);
  const auto index = static_cast<int>(std::find(kFifths.begin(), kFifths.end(), name) - kFifths.begin());
  const int fifths = index - plainKeyIndex(major_);
  // A name not found has index 18, which is 11 fifths in major and 8 in minor, so it fails here
  // too and keeps tonic 0 and no accidentals.
  if (!isKey(fifths)) return;

  // A fifth is seven semitones, counted from C in both modes: "a" is three fifths up, 21, which
  // wraps to 9.
  tonic_ = mod(7 * (index - plainKeyIndex(true)), 12);
  // A key without accidentals leaves the sign kind as it was.
  if (fifths != 0) sharps_ = fifths > 0;
  if (sharps_) {
    accidentals_.assign(kOrderOfSharps.begin(), kOrderOfSharps.begin() + fifths);
  } else {
    // The count is negative here, so subtracting it moves forward: -2 takes 6 and 2, B and E.
    accidentals_.assign(kOrderOfSharps.rbegin(), kOrderOfSharps.rbegin() - fifths);
  }
}

void KeySignatureChange::initWithMidiValue(int pitchClass) {
  if (pitchClass >= 0 && pitchClass < 12) {
    key_ = (major_ ? kMajorNames : kMinorNames)[static_cast<size_t>(pitchClass)];
  } else {
    MARLO_WARNING(std::to_string(pitchClass));
  }
  setAccidental();
}

// Reducing the interval first keeps the sum from overflowing. D major moved by -3 gives 2 - 3 =
// -1, which wraps to 11, "b".
void KeySignatureChange::tunePitch(int semitones) { initWithMidiValue(mod(tonic_ + semitones % 12, 12)); }

void KeySignatureChange::set(const KeySignatureChange* previous) {
  naturals_.clear();
  if (!previous) return;
  for (const unsigned step : previous->accidentals_) {
    // From D major to G major only C is cancelled; to F major both F and C are, because the sign
    // kind differs.
    if (previous->sharps_ != sharps_ || !holds(accidentals_, step)) naturals_.push_back(step);
  }
}

int KeySignatureChange::get(unsigned step, unsigned octave) const {
  // A written natural is stored as 0 and still counts as found, so it overrides the key, but only
  // in its own octave.
  const auto written = measureAccidentals_.find(measureKey(step, octave));
  if (written != measureAccidentals_.end()) return written->second;
  if (!holds(accidentals_, step)) return 0;
  return sharps_ ? 1 : -1;
}

void KeySignatureChange::set(unsigned step, unsigned octave, int8_t accidental) {
  measureAccidentals_[measureKey(step, octave)] = accidental;
}

void KeySignatureChange::clear() {
  if (!measureAccidentals_.empty()) measureAccidentals_.clear();
}

std::unique_ptr<Drawable> KeySignatureChange::clone() const {
  auto copy = std::make_unique<KeySignatureChange>(key_, major_);
  // The constructor cannot recover this from the name of a key without accidentals. Naturals and
  // measure accidentals are not copied.
  copy->sharps_ = sharps_;
  return copy;
}

std::string KeySignatureChange::lily(bool /*plain*/, bool /*tab*/) const {
  return key_.empty() ? "" : "\\key " + key_ + (major_ ? " \\major\n" : " \\minor\n");
}

}  // namespace marlo
