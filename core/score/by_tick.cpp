/*
 * Keeps the elements that share one tick, sorted by place, and measures, draws and highlights them
 * together. places_ mirrors the places present as bits and has to change along with elements_.
 * setDimension merges the boxes of the elements into dimensions_, which both drawing calls pass
 * on, so it has to run before them.
 */
#include "core/score/by_tick.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

bool isDrawnWithTick(const Drawable& element, const Position& position) {
  const ElementKind kind = element.whoAmI();
  // The rest of a line's last tick opens the next line.
  if (position.place == PlaceInLine::Last) return kind == ElementKind::Bar;
  // These kinds are passed over by both drawing calls, whatever the tick.
  return kind != ElementKind::Clef && kind != ElementKind::KeySignature &&
         kind != ElementKind::TimeSignature && kind != ElementKind::Tempo;
}

/// Words share their row with the dynamics, and so start after those of their tick.
float dynamicsWidth(const ByTick& entry, const Options& options) {
  float total = 0;
  // Spares ticks without directions the walk through their elements.
  if (!entry.holds(LilyPlace::Direction)) return total;
  entry.forEach<Direction>([&](const Direction& mark) {
    float width = 0, height = 0;
    if (mark.type == DirectionType::Dynamic)
      AbstractCanvas::calculDimensionDynamics(mark.text, width, height);
    total += width;
  });
  // The widths are summed unscaled, and the scale is applied once at the end.
  return total * options.scale;
}

}  // namespace

void ByTick::addDrawable(Drawable* element) {
  // Tested before anything is changed, so a full tick keeps its elements and places as they were.
  if (elements_.size() >= limits::kMaxElementsPerTick) raise_exception("Too many elements at one tick");
  const LilyPlace place = element->getLilyPlace();
  // Accepting equal places puts a newcomer behind its equals, which keeps their order of arrival:
  // adding place 2 to 1, 2, 2, 3 inserts it just before the 3. The search is valid only while the
  // list stays sorted.
  const auto after = std::partition_point(elements_.begin(), elements_.end(), [&](const Drawable* other) {
    return other->getLilyPlace() <= place;
  });
  elements_.insert(after, element);
  places_ |= bitOf(place);
  if (Bar* bar = element->as<Bar>()) bar->setTick(tick_);
}

void ByTick::erase(const Drawable* element) {
  // Compares addresses, so another element with the same content stays.
  eraseIf([&](const Drawable& other) { return &other == element; });
}

// Built anew from the list, because a removed element's bit may still be needed by another in the
// same place.
void ByTick::recountPlaces() {
  places_ = 0;
  for (const Drawable* element : elements_) places_ |= bitOf(element->getLilyPlace());
}

// Gives the first match in order of place, or null when the voice has no beat here.
Beat* ByTick::getBeatOfVoice(uint32_t voice) const {
  for (Drawable* element : elements_) {
    Beat* beat = element->as<Beat>();
    if (beat && beat->voice == voice) return beat;
  }
  return nullptr;
}

void ByTick::collectChords(std::vector<Chord*>& chords) const {
  forEach<Chord>([&](Chord& chord) { chords.push_back(&chord); });
}

void ByTick::setDimension(Options& options) {
  // Cleared first, so that a repeated layout does not pile new boxes onto old ones.
  dimensions_ = {};
  for (Drawable* element : elements_) {
    Dimensions box;
    element->setDimension(box, options);
    dimensions_.addForTick(box);
  }
}

void ByTick::drawAt(AbstractCanvas& canvas, Position& position, Options& options) {
  dimensions_.graceOffset = 0;  // Grace chords advance it as they draw.
  position.wordsIndent = dynamicsWidth(*this, options);
  for (Drawable* element : elements_) {
    if (isDrawnWithTick(*element, position)) element->drawAt(canvas, position, dimensions_, options);
  }
}

void ByTick::drawTabAt(AbstractCanvas& canvas, Position& position, Options& options) {
  position.wordsIndent = dynamicsWidth(*this, options);
  // At the end of a line only bars pass the filter, and they are drawn by the ordinary drawAt even
  // in tablature.
  const auto draw = position.place == PlaceInLine::Last ? &Drawable::drawAt : &Drawable::drawTabAt;
  for (Drawable* element : elements_) {
    if (isDrawnWithTick(*element, position)) (element->*draw)(canvas, position, dimensions_, options);
  }
}

void ByTick::highlight(AbstractCanvas& canvas, CANVAS_COLOR colour, Options& options) {
  // Set once for all elements and not restored, so the canvas keeps this colour afterwards. Unlike
  // drawing, highlighting leaves no kind out.
  canvas.setColor(colour);
  for (Drawable* element : elements_) element->highlight(canvas, options);
}

}  // namespace marlo
