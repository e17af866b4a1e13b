#pragma once

#include <algorithm>
#include <string_view>

#include "core/elements/drawable.h"
#include "core/elements/drum_map.h"
#include "core/layout/marks.h"

namespace marlo {

/// Also the clef byte of the binary dump.
enum class ClefTypes : uint8_t {
  Treble = 0,
  Bass = 1,
  Percussion = 2,
  Alto = 3,
  Tenor = 4,
  French = 5,
  Soprano = 6,
  MezzoSoprano = 7,
  Baritone = 8,
  VarBaritone = 9,
  SubBass = 10,
};

/// A clef, which maps pitches to the staff. A `pitch` is a diatonic number, a `value` a MIDI number.
class KeyChange final : public ElementOf<ElementKind::Clef, LilyPlace::Clef> {
 public:
  explicit KeyChange(std::string_view name = "treble") { setKey(name); }

  /// Takes a LilyPond clef name such as "bass", "G" or "treble_8". An unknown one is a treble clef.
  void setKey(std::string_view name);
  /// Also drops the octave mark.
  void setKey(ClefTypes clef);
  /// The name with its octave mark; empty for a code that is no clef.
  std::string getKey() const;
  ClefTypes getClef() const { return clef_; }
  bool isPercussion() const { return clef_ == ClefTypes::Percussion; }

  /// The octave mark in steps: -7 is one octave down.
  void setTransposition(int steps);
  int getTransposition() const { return transposition_; }

  /// The reference is the pitch three steps above the top line.
  void setPitchPosition(int reference) { reference_ = reference; }
  int getReference() const { return reference_; }

  // The lines of the staff, in steps below the reference.
  static constexpr int kTopLine = 3;
  static constexpr int kMiddleLine = 7;
  static constexpr int kBottomLine = 11;
  /// For a note that many steps below the reference: positive below the staff, negative above it.
  static int ledgerLinesAt(int steps) { return (steps - std::clamp(steps, kTopLine, kBottomLine)) / 2; }

  /// The steps below the reference.
  int getRelativePitchFromValue(unsigned pitch, unsigned value) const;
  /// The y of a note head below the staff's origin.
  int getPosition(unsigned pitch, float scale, unsigned value) const;
  /// Down for a pitch above the middle line.
  STEM_DIRECTION getStemDirection(unsigned pitch) const;
  /// The y of a key signature's sharp on a step (0 C to 6 B).
  int getSharpPosition(unsigned step, float scale) const;
  int getFlatPosition(unsigned step, float scale) const;
  static HeadForm getDrumForm(unsigned value);
  /// False only for a sound that a percussion clef has no place for.
  bool shouldDrawRelativePitch(unsigned value) const;

  bool operator==(const KeyChange& other) const {
    return clef_ == other.clef_ && transposition_ == other.transposition_;
  }

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  /// Draws the number of the octave mark above or below the clef.
  void drawTransposition(AbstractCanvas& canvas, unsigned x, unsigned yUp, unsigned yDown,
                         const Options& options) const;

 private:
  ClefTypes clef_ = ClefTypes::Treble;
  int reference_ = 0;
  int transposition_ = 0;
};

}  // namespace marlo
