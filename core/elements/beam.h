#pragma once

#include <vector>

#include "core/layout/marks.h"

namespace marlo {

class AbstractCanvas;
class Chord;
struct Options;

/// A chord's stem and its place in a beamed group. The last chord of a group draws all of it.
class Beam {
 public:
  explicit Beam(Chord* owner) : owner_(owner) {}
  Beam(const Beam&) = delete;
  Beam& operator=(const Beam&) = delete;

  /// Leaves the group.
  void reset();
  /// Gathers the group that ends with the owner.
  void init();
  /// The group from its first chord to the owner, after init.
  const std::vector<Chord*>& getChords() const { return chords_; }

  /// Follows the options' stem policy, or the current clef when that is automatic.
  void setStemDirection(const Options& options);
  /// The same, and the whole group takes the owner's direction.
  void setStemsDirection(const Options& options);

  /// Fits the beam line to the heads of the group as they were last drawn.
  void setAngleExtrema();
  float getY(unsigned x) const { return intercept_ + static_cast<float>(x) * slope_; }

  /// Draws the stem and flags of a lone chord, or the whole group when the owner ends one.
  void draw(AbstractCanvas& canvas, float scale);

  Chord* previous = nullptr;
  Chord* next = nullptr;
  STEM_DIRECTION stemDirection = STEM_DIRECTION::Automatic;
  bool tablature = false;  ///< Stems and beams hang under the tablature.

 private:
  /// One of the three ways to draw a beam between two chords.
  using Stroke = void (Beam::*)(AbstractCanvas&, const Chord&, const Chord&, float, unsigned) const;

  bool stemsUp() const { return pointsUp(stemDirection); }
  float outerNoteY(const Chord& chord) const;
  float stemFootY(const Chord& chord) const;
  void drawSingle(AbstractCanvas& canvas, float scale) const;
  void drawStem(AbstractCanvas& canvas, Chord& chord, float scale) const;
  void drawStems(AbstractCanvas& canvas, float scale) const;
  void drawSecondaryBeams(AbstractCanvas& canvas, const Chord& left, const Chord& right, const Chord* after,
                          float scale) const;
  void drawBeam(AbstractCanvas& canvas, const Chord& left, const Chord& right, float scale,
                unsigned level) const;
  void drawLeftBeam(AbstractCanvas& canvas, const Chord& left, const Chord& right, float scale,
                    unsigned level) const;
  void drawRightBeam(AbstractCanvas& canvas, const Chord& left, const Chord& right, float scale,
                     unsigned level) const;
  void drawSpan(AbstractCanvas& canvas, const Chord& left, float x1, float x2, float scale,
                unsigned level) const;

  float slope_ = 0;
  float intercept_ = 0;
  Chord* owner_;
  std::vector<Chord*> chords_;
};

}  // namespace marlo
