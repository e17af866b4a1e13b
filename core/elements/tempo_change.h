#pragma once

#include "core/elements/drawable.h"

namespace marlo {

/// A tempo mark: so many beats of the reference value (4 for a quarter) in a minute.
class TempoChange final : public ElementOf<ElementKind::Tempo, LilyPlace::Tempo> {
 public:
  static constexpr unsigned kDefaultReference = 4;
  static constexpr unsigned kDefaultTempo = 120;

  /// The tempo of a part that names none: quarter = 120, not explicit.
  TempoChange() = default;
  TempoChange(unsigned reference, unsigned tempo) : reference_(reference), tempo_(tempo), explicit_(true) {}

  unsigned getReference() const { return reference_; }
  unsigned getTempo() const { return tempo_; }
  void setTempo(unsigned tempo) { tempo_ = tempo; }
  /// Whether the mark was written in the score. Only such a mark is printed.
  bool isExplicit() const { return explicit_; }

  /// A ratio above 1 plays faster. Always finite: a tempo or reference of 0 counts as the default, and
  /// a resolution or ratio that is not positive as 1.
  float getMsPerTick(unsigned resolution, float ratio) const;

  /// A mark that is not explicit equals no other, so that a written mark after it is never dropped.
  bool operator==(const TempoChange& other) const {
    return explicit_ && tempo_ == other.tempo_ && reference_ == other.reference_;
  }

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

 private:
  unsigned reference_ = kDefaultReference;
  unsigned tempo_ = kDefaultTempo;
  bool explicit_ = false;
};

}  // namespace marlo
