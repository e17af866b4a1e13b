#pragma once

#include <cstdint>
#include <vector>

#include "core/canvas/palette.h"
#include "core/elements/drawable.h"
#include "core/layout/dimensions.h"

namespace marlo {

class AbstractCanvas;
class Beat;
class Chord;
struct Options;
struct Position;

/// What one staff holds at one tick, and the layout box of that tick. The staff owns the elements.
class ByTick {
 public:
  explicit ByTick(uint32_t tick) : tick_(tick) {}

  uint32_t getTick() const { return tick_; }
  /// In ascending LilyPond place; elements of one place in the order they were added.
  const std::vector<Drawable*>& getDrawables() const { return elements_; }
  Dimensions& getDimensions() { return dimensions_; }
  const Dimensions& getDimensions() const { return dimensions_; }

  /// Also tells a bar line its tick.
  void addDrawable(Drawable* element);
  void erase(const Drawable* element);
  /// Takes out the elements that `unwanted` picks. It is asked once for each, in their order.
  template <typename Predicate>
  void eraseIf(Predicate unwanted) {
    size_t kept = 0;
    for (Drawable* element : elements_) {
      if (!unwanted(*element)) elements_[kept++] = element;
    }
    elements_.resize(kept);
  }

  /// Calls `visit` with every element that is an `Element` (such as Chord), in their order.
  template <typename Element, typename Visitor>
  void forEach(Visitor visit) const {
    for (Drawable* element : elements_) {
      if (Element* match = element->as<Element>()) visit(*match);
    }
  }

  bool isEndMeasure() const;
  bool hasBar() const;
  bool isBeat() const;
  /// The first chord or rest of the voice, or null.
  Beat* getBeatOfVoice(uint32_t voice) const;
  /// Appends the chords of every voice.
  void collectChords(std::vector<Chord*>& chords) const;

  void setDimension(Options& options);
  /// Clefs, keys, time signatures and tempo marks are left to the printed line.
  void drawAt(AbstractCanvas& canvas, Position& position, Options& options);
  void drawTabAt(AbstractCanvas& canvas, Position& position, Options& options);
  void highlight(AbstractCanvas& canvas, CANVAS_COLOR colour, Options& options);

 private:
  uint32_t tick_;
  std::vector<Drawable*> elements_;
  Dimensions dimensions_;
};

}  // namespace marlo
