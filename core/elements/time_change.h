#pragma once

#include "core/elements/drawable.h"

namespace marlo {

/// A time signature. One with a beat value of 0 has a bar length of 0.
class TimeChange final : public ElementOf<ElementKind::TimeSignature, LilyPlace::TimeSignature> {
 public:
  /// 4/4.
  TimeChange() = default;
  TimeChange(unsigned beats, unsigned beatValue) : beats_(beats), beatValue_(beatValue) {}

  unsigned getNumBeats() const { return beats_; }
  unsigned getBeatValue() const { return beatValue_; }
  /// In ticks, truncated. Raises MarloException beyond 31 bits.
  unsigned getBarDuration(unsigned resolution) const;
  /// In whole notes.
  double getBarDuration() const;

  bool operator==(const TimeChange& other) const {
    return beats_ == other.beats_ && beatValue_ == other.beatValue_;
  }

  std::unique_ptr<Drawable> clone() const override;
  unsigned getMinResolution() const override { return beatValue_ == 0 ? 1 : beatValue_; }
  std::string mlily() const;
  std::string lily(bool /*plain*/, bool /*tab*/) const override { return mlily(); }

  /// The advance of one digit.
  static int getStep(float scale);
  int getWidth(float scale) const;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  /// Draws around the middle line at y.
  void draw(AbstractCanvas& canvas, float x, float y, float scale) const;
  void drawNumber(AbstractCanvas& canvas, unsigned number, float x, float y, float scale) const;

 private:
  unsigned beats_ = 4;
  unsigned beatValue_ = 4;
};

}  // namespace marlo
