/*
 * Switches between the play, help and edit modes and gives the default behaviour of several hooks.
 * Each mode goes through switchMode, which clears the colours and falls back to
 * InteractionMode::Play, before the player is told. Help and edit are built on midiMode and then
 * set their own interaction mode.
 */
#include "core/base/log.h"
#include "core/base/text.h"
#include "core/canvas/abstract_canvas.h"
#include "core/player/instrument/instrument.h"
#include "core/view/editor/score_editor.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {

void AbstractScoreManager::switchMode(PlayMode mode) {
  clearColors();
  playMode = mode;
  interactionMode = InteractionMode::Play;
}

void AbstractScoreManager::midiMode() {
  switchMode(PlayMode::Synthesizer);
  player->midi_mode();
}

void AbstractScoreManager::rhythmMode() {
  switchMode(PlayMode::Rhythm);
  player->rhythm_mode();
}

void AbstractScoreManager::helpMode() {
  midiMode();
  // Set after midiMode, which would otherwise put the mode back to Play.
  interactionMode = InteractionMode::Help;
}

void AbstractScoreManager::editMode() {
  midiMode();
  interactionMode = InteractionMode::Edit;
  // Replaces the editor even if one exists, and binds it to the view shown now.
  editor = std::make_shared<ScoreEditor>(scoreView, *this);
}

void AbstractScoreManager::onEditClickButton(ButtonType button) {
  // The local copy keeps the editor alive until onButton returns, even if a hook called from there
  // assigns a new one.
  if (const std::shared_ptr<ScoreEditor> kept = editor) kept->onButton(button);
}

void AbstractScoreManager::highlightTick(unsigned tick) {
  // The colours on the score are the user's results then.
  if (player->heroMode()) return;
  clearColors();
  markTick(tick, BLUE, 0);
}

void AbstractScoreManager::refreshInstrument(bool notesOnly) { realrefreshInstrument(notesOnly); }

void AbstractScoreManager::realrefreshInstrument(bool notesOnly) { player->update_playing_notes(!notesOnly); }

void AbstractScoreManager::updateProgressView() {
  if (!progressCanvas || !shownPart()) return;
  progressCanvas->setFillStyle({MARLO_BLUE_COLOR, 1});
  // The player's progress acts as a factor from the left edge: 0.25 on a canvas 400 wide fills
  // 100.
  progressCanvas->fillRect(0, 0, static_cast<float>(progressCanvas->getWidth()) * player->getPercProgress(),
                           static_cast<float>(progressCanvas->getHeight()));
}

void AbstractScoreManager::displayCountdown(unsigned beat, unsigned beatCount) {
  MARLO_INFO(to_string(beat) + " " + to_string(beatCount));
}

void AbstractScoreManager::gameNoteScore(const ScoreReport& report) {
  player->instrument().judgementText = report.judgement;
}

}  // namespace marlo
