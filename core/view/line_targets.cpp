/*
 * Finds what lies near a point and marks it. Concepts are collected while the line is drawn,
 * whereas selectable targets are built from the staves when first asked for; both are searched
 * through nearest. Marks go to the marks canvas and the cursor to the overlay, and a flag for each
 * canvas records that something was drawn there, so that clearing an untouched canvas does
 * nothing.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/canvas/abstract_canvas.h"
#include "core/elements/chord.h"
#include "core/elements/rest.h"
#include "core/view/line.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

// Squared distances that are just too far.
constexpr int64_t kConceptReach = 1500;
// The limit itself is excluded: a target 20 units away has 400 and counts. For concepts, 38 units
// give 1444 and pass, while 39 give 1521 and do not.
constexpr int64_t kSelectableReach = 401;

/// The first of the nearest candidates that `accept` lets through, or null.
template <typename Pointer, typename Filter>
const Pointer* nearest(const std::vector<Pointer>& candidates, float x, float y, int64_t reach,
                       Filter accept) {
  const Pointer* best = nullptr;
  for (const Pointer& candidate : candidates) {
    const int64_t distance = candidate->distance(truncated(x), truncated(y));
    // reach shrinks with each hit, and an equal distance is refused, so the earlier candidate wins
    // a tie. After sortConcepts that is the one with the later tick.
    if (distance >= reach || !accept(*candidate)) continue;
    reach = distance;
    best = &candidate;
  }
  return best;
}

/// Puts the canvas's colours back after `draw`, for it may be the main canvas too. `save` would not do: the
/// canvas has one saved state, and most figures use it themselves.
template <typename Drawing>
void drawInColor(AbstractCanvas& canvas, CANVAS_COLOR color, Drawing draw) {
  const StyleContainer fill = canvas.getFillStyle();
  const StyleContainer stroke = canvas.getStrokeStyle();
  canvas.setColor(color);
  draw();
  canvas.setStrokeStyle(stroke);
  canvas.setFillStyle(fill);
}

// A rest gives one target. A note gives two, one for the staff and one for the tablature, so a
// chord of three notes gives six; getSelectable later drops those that are not shown.
void addTargets(std::vector<std::shared_ptr<SelectableObject>>& targets, StaffLine& staffLine,
                uint32_t tick) {
  const ByTick* entry = staffLine.staff->getByTick(tick);
  if (!entry) return;
  for (Drawable* element : entry->getDrawables()) {
    if (Rest* rest = element->as<Rest>()) {
      targets.push_back(std::make_shared<SelectableRest>(&staffLine, tick, rest));
    } else if (const Chord* chord = element->as<Chord>()) {
      for (const auto& note : chord->getNotes()) {
        for (const bool onTab : {false, true})
          targets.push_back(std::make_shared<SelectableNote>(&staffLine, tick, note.get(), onTab));
      }
    }
  }
}

}  // namespace

void Line::sortConcepts() {
  // The sort is stable, so concepts of the same tick stay in the order they were drawn.
  std::stable_sort(concepts_.begin(), concepts_.end(),
                   [](const auto& a, const auto& b) { return a->tick > b->tick; });
}

Concept* Line::getConcept(float x, float y) const {
  const auto* found = nearest(concepts_, x, y, kConceptReach, [](const Concept&) { return true; });
  return found ? found->get() : nullptr;
}

void Line::drawConcept(const std::string& name) {
  marksDrawn = true;
  for (const auto& candidate : concepts_) {
    if (candidate->name == name) drawSingleConcept(candidate.get());
  }
}

void Line::drawSingleConcept(Concept* shown) {
  // drawn_ also vouches for options_, which is empty until prepare and which draw has already
  // used.
  if (!shown || !drawn_ || !marksCanvas_) return;
  marksDrawn = true;
  drawInColor(*marksCanvas_, RED, [&] { shown->highlight(*marksCanvas_, *options_); });
}

void Line::prepareSelectable() {
  clearSelectable();
  for (const uint32_t tick : ticks) {
    // The last tick is left to the next line, or its notes would be targets in both.
    if (tick == lastTick) break;
    for (const auto& staffLine : staffLines_) addTargets(selectables_, *staffLine, tick);
  }
}

void Line::clearSelectable() {
  // Whoever shares a target keeps the object alive, so a null staffLine is the sign that it has
  // gone stale.
  for (const auto& target : selectables_) target->staffLine = nullptr;
  selectables_.clear();
}

const std::vector<std::shared_ptr<SelectableObject>>& Line::getSelectables() {
  if (selectables_.empty()) prepareSelectable();
  return selectables_;
}

std::shared_ptr<SelectableObject> Line::getSelectable(float x, float y) {
  // drawn_ is tested first because options_ may still be empty. Before the first drawing, nothing
  // is found.
  const auto isShown = [&](const SelectableObject& target) { return drawn_ && target.isShown(*options_); };
  const auto* found = nearest(getSelectables(), x, y, kSelectableReach, isShown);
  return found ? *found : nullptr;
}

void Line::markTick(uint32_t tick, CANVAS_COLOR color) {
  if (!drawn_ || !marksCanvas_) return;
  marksDrawn = true;
  for (const auto& staffLine : staffLines_) {
    if (ByTick* entry = staffLine->staff->getByTick(tick))
      drawInColor(*marksCanvas_, color, [&] { entry->highlight(*marksCanvas_, color, *options_); });
  }
}

void Line::clearColors() {
  // The flag is lowered even if there is no canvas to reset.
  if (std::exchange(marksDrawn, false) && marksCanvas_) marksCanvas_->reset();
}

void Line::highlight(uint32_t tick, bool selection) {
  if (!overlayCanvas_) return;
  highlightDrawn = true;
  overlayCanvas_->setFillStyle(selection ? StyleContainer("#ff0000", 0.2f) : StyleContainer("#0000ff", 0.4f));
  const HightlightPosition area = getHighlightPos(tick);
  overlayCanvas_->fillRect(area.x, area.y, area.width, area.height);
}

void Line::clearHighlight() {
  if (std::exchange(highlightDrawn, false) && overlayCanvas_) overlayCanvas_->reset();
}

// Compares x with the lineX that drawColumn stored, so the line must have been drawn. With columns
// at 100 and 180, x = 150 gives the second, and x = 140 the first, since a tie keeps the earlier
// tick. If no column is nearer than contentWidth, the answer is firstTick.
uint32_t Line::getTickOfX(float x) const {
  uint32_t best = firstTick;
  float bestDistance = contentWidth;
  for (const uint32_t tick : ticks) {
    const Dimensions* column = view_.getDimensions(tick);
    if (tick == lastTick || !column || !(std::abs(column->lineX - x) < bestDistance)) continue;
    best = tick;
    bestDistance = std::abs(column->lineX - x);
  }
  return best;
}

}  // namespace marlo
