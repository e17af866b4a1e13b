#pragma once

#include <unordered_map>
#include <vector>

#include "core/elements/drawable.h"

namespace marlo {

/// A key signature. While a measure is laid out or drawn, it also knows the accidentals in force.
/// Steps run from 0 (C) to 6 (B).
class KeySignatureChange final : public ElementOf<ElementKind::KeySignature, LilyPlace::KeySignature> {
 public:
  /// C major.
  KeySignatureChange() : KeySignatureChange("c", true) {}
  /// From a LilyPond name such as "fis" or "bes". An unknown name has no accidentals.
  KeySignatureChange(std::string key, bool major);
  /// From the number of sharps, or of flats when negative. Beyond 7 the name is "c".
  KeySignatureChange(int fifths, bool major);

  const std::string& getKey() const { return key_; }
  bool isMajor() const { return major_; }
  /// The pitch class of the tonic.
  int getTonic() const { return tonic_; }
  bool usesSharps() const { return sharps_; }
  /// The altered steps in the order in which they are written.
  const std::vector<unsigned>& getAccidentals() const { return accidentals_; }
  /// The steps of the key before that this one cancels.
  const std::vector<unsigned>& getNaturals() const { return naturals_; }

  /// Derives tonic and accidentals from the name and the mode.
  void setAccidental();
  /// Becomes the key of the same mode on that pitch class.
  void initWithMidiValue(int pitchClass);
  void tunePitch(int semitones);
  /// Works out the naturals from the key before; null for the first key of a staff.
  void set(const KeySignatureChange* previous);

  /// The accidental in force, in semitones.
  int get(unsigned step, unsigned octave) const;
  /// Puts a note's accidental in force until the next clear.
  void set(unsigned step, unsigned octave, int8_t accidental);
  /// Starts a new measure.
  void clear();

  bool operator==(const KeySignatureChange& other) const {
    return major_ == other.major_ && key_ == other.key_;
  }

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;

  /// The advance from one sign to the next.
  static int getStep(const Options& options);
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  // Without the naturals, as the key is repeated at the start of a line.
  void setDimensionWithoutNeutral(Dimensions& box, const Options& options) const;
  void drawAtWithoutNeutral(AbstractCanvas& canvas, const Position& position, const Options& options,
                            int x) const;

 private:
  std::string key_;
  bool major_;
  bool sharps_ = false;
  int tonic_ = 0;
  std::vector<unsigned> accidentals_;
  std::vector<unsigned> naturals_;
  std::unordered_map<unsigned, int8_t> measureAccidentals_;
};

}  // namespace marlo
