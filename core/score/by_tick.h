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
    if (kept == elements_.size()) return;
    elements_.resize(kept);
    recountPlaces();
  }

  /// Calls `visit` with every element that is an `Element` (such as Chord), in their order.
  template <typename Element, typename Visitor>
  void forEach(Visitor visit) const {
    for (Drawable* element : elements_) {
      if (Element* match = element->as<Element>()) visit(*match);
    }
  }

  /// Whether an element of one of the places stands here. It answers without touching the elements.
  template <typename... Places>
  bool holds(Places... places) const {
    return (places_ & (bitOf(places) | ...)) != 0;
  }
  bool isEndMeasure() const { return holds(LilyPlace::EndOfMeasure); }
  bool hasBar() const { return holds(LilyPlace::EndOfMeasure, LilyPlace::ClosingBar, LilyPlace::OpeningBar); }
  bool isBeat() const { return holds(LilyPlace::Beat); }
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
  static constexpr uint32_t bitOf(LilyPlace place) { return 1u << static_cast<unsigned>(place); }
  void recountPlaces();

  uint32_t tick_;
  uint32_t places_ = 0;
  std::vector<Drawable*> elements_;
  Dimensions dimensions_;
};

}  // namespace marlo
