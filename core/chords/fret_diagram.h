#pragma once

#include <string>
#include <vector>

#include "core/chords/diagram.h"
#include "core/elements/drawable.h"
#include "core/layout/instrument_type.h"

namespace marlo {

/// A chord's name above the staff and, with tablature, its diagram for the current instrument.
class FretDiagram final : public ElementOf<ElementKind::FretDiagram, LilyPlace::FretDiagram> {
 public:
  /// The frets stand between dashes, as in "x-3-2-0-1-0". Without any, the default diagram is shown.
  FretDiagram(std::string name, std::string fretsText);

  const std::string& getName() const { return name_; }
  const std::string& getFretsText() const { return fretsText_; }
  const std::vector<int>& getFrets() const { return frets_; }
  /// Null until the element is laid out with tablature.
  const Diagram* getDiagram() const { return diagram_; }
  /// Forgets the frets, so that the next layout shows the chord's default diagram.
  void clearDiagram();

  // The middle of the top edge, as last drawn.
  float getX() const { return x_; }
  float getY() const { return y_; }

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void highlight(AbstractCanvas& canvas, Options& options) override { drawBase(canvas, options); }
  void drawBase(AbstractCanvas& canvas, const Options& options) const;

 private:
  /// Reads the frets from their text.
  void init();
  void resolveDiagram(INSTRUMENT_TYPE instrument);

  std::string name_;
  std::string fretsText_;
  std::vector<int> frets_;
  const Diagram* diagram_ = nullptr;
  INSTRUMENT_TYPE diagramInstrument_ = INSTRUMENT_TYPE::None;
  float x_ = 0;
  float y_ = 0;
};

}  // namespace marlo
