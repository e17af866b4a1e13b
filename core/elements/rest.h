/*
 * Declares a beat without notes, whose visibility flag decides both its letter in the text output
 * and whether a sign is painted. The drawing methods share the inherited `drawn` record as the
 * rest's place on the page.
 */
#pragma once

#include "core/elements/beat.h"

namespace marlo {

/// A rest, or, when invisible, a spacer that only takes time.
class Rest final : public ElementOf<ElementKind::Rest, LilyPlace::Beat, Beat> {
 public:
  /// A visible quarter rest.
  Rest() = default;
  Rest(const NoteDuration& duration, bool visible) : ElementOf(duration), visible_(visible) {}

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void highlight(AbstractCanvas& canvas, Options& options) override;
  // Takes its place from `drawn`, so drawAt or drawTabAt must have filled that in first.
  void drawBase(AbstractCanvas& canvas, bool tab, float scale) const;

 private:
  bool visible_ = true;
};

}  // namespace marlo
