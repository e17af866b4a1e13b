#pragma once

#include "core/elements/drawable.h"

namespace marlo {

/// The name of a section, or a rehearsal mark.
class Section final : public ElementOf<ElementKind::Section, LilyPlace::Section> {
 public:
  explicit Section(std::string name) : text(std::move(name)) {}

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  std::string text;
};

}  // namespace marlo
