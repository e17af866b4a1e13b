#pragma once

#include "core/elements/drawable.h"

namespace marlo {

/// One syllable of one verse.
class Lyrics final : public ElementOf<ElementKind::Lyrics, LilyPlace::Lyrics> {
 public:
  Lyrics(std::string syllable, int verse);

  /// Turns the keyword "-zrqt" into a check of the log. The constructor calls it.
  void init();

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  /// Writes a text whose top is at y.
  static void drawAtStatic(AbstractCanvas& canvas, float x, float y, float size, const std::string& words);

  std::string text;
  int number;   ///< The verse.
  int row = 0;  ///< Below the staff; set by the printed line.
};

}  // namespace marlo
