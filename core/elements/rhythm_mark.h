#pragma once

#include "core/elements/drawable.h"

namespace marlo {

/// A swing indication: two even notes are played as the second pattern shows. The first of each pair
/// lasts firstPart / divisor of its written length, the second secondPart / divisor.
class RhythmMark final : public ElementOf<ElementKind::RhythmMark, LilyPlace::RhythmMark> {
 public:
  /// No swing, for a reader to fill in.
  RhythmMark() = default;
  /// From names such as "rhyMarkIIEighths" and "rhyMarkTriplets". An unknown pair is logged and swings
  /// nothing.
  RhythmMark(std::string written, std::string played);

  std::unique_ptr<Drawable> clone() const override;
  unsigned getMinResolution() const override { return unit == 0 ? 1 : unit; }
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  /// Draws the two notes of a pattern.
  static void drawRythm(const std::string& name, AbstractCanvas& canvas, float x, float y, float scale);

  uint8_t firstPart = 1;
  uint8_t secondPart = 1;
  uint8_t divisor = 1;
  uint16_t unit = 0;  ///< The value of the paired notes, 8 or 16; 0 for an unknown pair.
  std::string firstPattern;
  std::string secondPattern;
};

}  // namespace marlo
