/*
 * Handles the pointer on the score view. A press notes where it began, a move then either drags a
 * selection or reports what lies under the pointer, and a release on the very same point counts as
 * a tap. An active editor takes these events over, and help mode looks up concepts instead of
 * seeking. Host coordinates become view coordinates through viewX, which takes off the left
 * margin.
 */
#include <algorithm>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/chords/fret_diagram.h"
#include "core/view/editor/score_editor.h"
#include "core/view/manager/abstract_score_manager.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

constexpr double kChordPreviewMs = 3000;
/// The side of the square that a concept's menu points at.
constexpr int kMenuAnchor = 4;
// Start and end share one int: 100 and 350 pack to 100 * 16384 + 350 = 1638750. Dividing by 16384
// gives back 100 with remainder 350, provided that the end lies below 16384.
constexpr double kMarkerPacking = 16384;

}  // namespace

float AbstractScoreManager::viewX(int hostX) const { return static_cast<float>(hostX) - options->marginLeft; }

void AbstractScoreManager::tapOnScoreView(int x, int y) {
  if (!scoreView) return MARLO_WARNING("score null");
  if (const auto editing = activeEditor()) return editing->selectOnScoreMousePress(x, y);
  if (interactionMode == InteractionMode::Help) return tapOnScoreHelpView(x, y);

  const unsigned tick = scoreView->getExpandTickFromXY(x, y);
  // Both ends belong to the selection, so a tap on startTick or endTick keeps it; a tap outside
  // drops it before the seek.
  if (selection.active && (tick < selection.startTick || tick > selection.endTick)) {
    selection = {};
    clearHighlightSelection();
  }
  player->goToTick(tick);
  pressed = false;
}

void AbstractScoreManager::tapOnScoreHelpView(int x, int y) {
  const Line* line = scoreView ? scoreView->getLineOfY(y) : nullptr;
  if (!line) return;
  // Concepts are looked up relative to their line, so the line's offset comes off y here and is
  // added again for the menu.
  const Concept* found = line->getConcept(x, y - line->yOffset);
  if (!found) return clearColors();

  if (const auto* box = dynamic_cast<const ConceptFretDiagram*>(found)) {
    if (const Diagram* diagram = box->getFretDiagram()->getDiagram()) play_diagram(*diagram, kChordPreviewMs);
  }
  const std::string name = found->name;  // The hook may redraw, which ends the concept.
  // Centres the anchor on the concept: one at x 100, y 30 on a line with offset 200 gives the
  // corner 98, 228.
  openConceptMenu(name, truncated(found->x - kMenuAnchor / 2.0),
                  truncated(line->yOffset + found->y - kMenuAnchor / 2.0), kMenuAnchor, kMenuAnchor);
  drawConcept(name);
}

void AbstractScoreManager::selectOnScoreMousePress(int x, int y) {
  if (const auto editing = activeEditor()) {
    editing->selectOnScoreMousePress(x, y);
  } else if (interactionMode == InteractionMode::Help) {
    tapOnScoreHelpView(x, y);
  } else if (interactionMode == InteractionMode::Play) {
    // Runs before the press is recorded. After a finished release `pressed` is still false here,
    // so this reports a hover and does not drag from the previous press point.
    selectOnScoreMouse(x, y);
  }
  pressX = x;
  pressY = y;
  pressed = true;
}

void AbstractScoreManager::selectOnScoreMouse(int x, int y) {
  if (!scoreView) return;
  if (const auto editing = activeEditor()) return editing->selectOnScoreMouse(x, y);
  if (interactionMode == InteractionMode::Help) return hoverOverConcept(x, y);
  if (interactionMode != InteractionMode::Play) return;
  if (pressed && x != pressX && y != pressY) {
    moveMarkers(pressX, pressY, x, y, true);
  } else {
    hoverOverBar(x, y);
  }
}

void AbstractScoreManager::hoverOverConcept(int x, int y) {
  Line* line = scoreView->getLineOfY(y);
  if (!line) return;
  clearColors();
  Concept* found = line->getConcept(x, y - line->yOffset);
  line->drawSingleConcept(found);
  // Also called with false, so the host can take the clickable state back when the pointer leaves
  // a concept.
  setClickable(options->mainCanvasId, found != nullptr);
}

void AbstractScoreManager::hoverOverBar(int x, int y) {
  const HightlightPosition at = scoreView->getHighlightPos(scoreView->getExpandTickFromXY(viewX(x), y));
  const auto top = truncated<unsigned>(at.yOffset);
  const auto height = truncated<unsigned>(at.height);
  onBarHover(options->overlayCanvasId, truncated<unsigned>(at.barStartX), top,
             truncated<unsigned>(at.barEndX - at.barStartX), height);
  // The bar is reported in any case, the position inside it only if it has a width.
  if (at.width != 0)
    onHover(options->overlayCanvasId, truncated<unsigned>(at.x), top, truncated<unsigned>(at.width), height);
}

void AbstractScoreManager::selectOnScoreMouseRelease(int x, int y) {
  if (const auto editing = activeEditor()) {
    editing->selectOnScoreMouseRelease(x, y);
  } else if (interactionMode == InteractionMode::Help) {
    if (selection.active) player->goToTick(selection.startTick);
  } else if (interactionMode == InteractionMode::Play && x == pressX && y == pressY) {
    // tapOnScoreView expects x as the view measures it, while press and release compare raw host
    // values; the margin is therefore taken off only here.
    tapOnScoreView(truncated(viewX(x)), y);
  }
  pressed = false;
}

int AbstractScoreManager::moveMarkers(int x1, int y1, int x2, int y2, bool go) {
  if (!scoreView) return 0;
  scoreView->getHightlightPositionBeetween(viewX(x1), y1, viewX(x2), y2, selectionHighlight);
  // A copy, so that the hook and the seek below cannot change the bars that the result is made
  // from.
  const HightlightPositionBeetween bars = selectionHighlight;
  // A drag may run backwards.
  const unsigned lastTick =
      std::max(scoreView->getExpandTickFromXY(viewX(x1), y1), scoreView->getExpandTickFromXY(viewX(x2), y2));
  // The third value is the song's next tick after the later of the two points, whichever way the
  // drag ran.
  selection = {bars.startExpandTick, bars.endExpandTick, getNextTick(lastTick), true};
  if (go) {
    highlightSelectionDraw(bars);
    player->goToTick(selection.startTick);
  }
  return truncated(bars.startX * kMarkerPacking + bars.endX);
}

}  // namespace marlo
