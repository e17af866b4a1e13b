/*
 * Turns touches, taps on the progress bar and keys into calls on the player or the editor.
 */
#include "core/base/numbers.h"
#include "core/canvas/abstract_canvas.h"
#include "core/score/score.h"
#include "core/view/editor/score_editor.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {

void AbstractScoreManager::tapOnInstrumentView(const std::vector<TouchPoint>& points) {
  player->tapOn(points);
}

void AbstractScoreManager::tapOnProgressView(float x, float /*y*/) {
  // The width is a divisor below, so a canvas without width is turned away.
  if (!progressCanvas || !shownPart() || progressCanvas->getWidth() == 0) return;
  // With a last tick of 4800 and a canvas 600 wide, x = 150 gives tick 1200.
  const auto tick = truncated<unsigned>(static_cast<double>(getLastTick()) * x / progressCanvas->getWidth());
  // The player seeks only to ticks at which the part has something.
  player->goToTick(tick == 0 ? 0 : shownPart()->getClosestTick(tick));
}

// The player hears of each key first. Space then toggles playback even in edit mode; other keys go
// to an active editor, and the left arrow rewinds only in play mode.
void AbstractScoreManager::keyPress(Key key, uint32_t modifiers) {
  player->key_press(static_cast<int>(key));
  if (key == kKeySpace) {
    player->playing() ? pause() : play();
  } else if (const auto editing = activeEditor()) {
    editing->keyPress(key, modifiers);
  } else if (key == kKeyLeft && interactionMode == InteractionMode::Play) {
    back();
  }
}

void AbstractScoreManager::keyRelease(Key key, uint32_t /*modifiers*/) {
  player->key_release(static_cast<int>(key));
}

}  // namespace marlo
