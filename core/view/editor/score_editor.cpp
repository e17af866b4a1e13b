/*
 * Turns buttons and keys into actions and keeps the values that the next action will use. Building
 * an action may already change the editor's state, and a null action means that the song stays as
 * it is. An action goes through the history, which answers a new song; the current tick and the
 * selection are then converted to its resolution before the manager shows it. The button and key
 * handlers first verify the selection, so that no action is built on a target of a former view,
 * and redraw the marks and the menu at the end.
 */
#include "core/view/editor/score_editor.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/elements/note_duration.h"
#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

constexpr int kStepsPerOctave = 7;
// Diatonic numbers count seven steps to an octave from C, so this is 35, which newNote splits into
// octave 5 and step 0.
constexpr int kMiddleC = 5 * kStepsPerOctave;

struct ValueButton {
  ButtonType button;
  int value;
};

constexpr auto kBaseButtons = std::to_array<ValueButton>({{ButtonType::Sixteenth, 16},
                                                          {ButtonType::Eighth, 8},
                                                          {ButtonType::Quarter, 4},
                                                          {ButtonType::Half, 2},
                                                          {ButtonType::Whole, 1}});
constexpr auto kAccidentalButtons =
    std::to_array<ValueButton>({{ButtonType::Flat, -1}, {ButtonType::Natural, 0}, {ButtonType::Sharp, 1}});

// Looks a value up backwards. A value without a button gives `otherwise`: a base of 32 lights the
// quarter in the menu.
template <typename Buttons>
ButtonType buttonOf(const Buttons& buttons, int value, ButtonType otherwise) {
  for (const ValueButton& entry : buttons) {
    if (entry.value == value) return entry.button;
  }
  return otherwise;
}

}  // namespace

ScoreEditor::ScoreEditor(const std::shared_ptr<ScoreGui>& viewRef, AbstractScoreManager& manager)
    : view_(viewRef), manager_(manager) {
  // Without a view or a staff the default place stays until verifyLastSelectable can move it.
  if (view_ && view_->score && !view_->score->getStaffs().empty()) moveTo(*view_->score->getStaffs().front());
  refresh(true);
}

void ScoreEditor::onButton(ButtonType button) {
  verifyLastSelectable();
  applyAction(actionOf(button), true);
  refresh(true);
}

std::unique_ptr<Action> ScoreEditor::actionOf(ButtonType button) {
  for (const ValueButton& entry : kBaseButtons) {
    // A new base keeps the current dot, just as the dot button below keeps the base.
    if (entry.button == button) return setDuration(static_cast<uint16_t>(entry.value), dotted_);
  }
  for (const ValueButton& entry : kAccidentalButtons) {
    if (entry.button == button) return setAccidental(entry.value);
  }
  switch (button) {
    case ButtonType::Select:
    case ButtonType::Add:
      tool_ = button;
      // Choosing a tool changes no music, but the refresh in onButton still shows it in the menu.
      return nullptr;
    case ButtonType::Rest:
      return selectedNote() ? std::make_unique<ActionRemoveChord>(*selected_) : nullptr;
    case ButtonType::Dot:
      return setDuration(base_, !dotted_);
    default:
      MARLO_WARNING(std::to_string(static_cast<int>(button)));
      return nullptr;
  }
}

void ScoreEditor::keyPress(Key key, uint32_t modifiers) {
  verifyLastSelectable();
  const bool plain = modifiers == 0;
  // Returns at once because setSelectable refreshes by itself. Where there is no neighbour it gets
  // null, which clears the selection.
  if (plain && (key == kKeyLeft || key == kKeyRight))
    return setSelectable(key == kKeyLeft ? getPreviousSelectable(selected_) : getNextSelectable(selected_));

  if (!plain && key == 'Z') {
    cancelLastAction();
  } else if (plain && key >= 'A' && key <= 'G') {
    // Adding the seven steps before the remainder keeps A and B from falling below C: C gives 0, G
    // gives 4 and A gives 5, all in the octave of middle C.
    applyAction(newNote(kMiddleC + static_cast<int>(key + kStepsPerOctave - 'C') % kStepsPerOctave), true);
    // Must follow the edit, since the step forward is measured by the beat now at the current
    // tick. It lets typed letters follow one another.
    selectSelectableNextTick();
  } else {
    applyAction(actionOf(key, modifiers), true);
  }
  refresh(true);
}

// Digits and Enter are taken before the modifiers are looked at, so they work with a modifier
// held; the up and down keys do not.
std::unique_ptr<Action> ScoreEditor::actionOf(Key key, uint32_t modifiers) {
  if (key >= '0' && key <= '9') return tabKey(static_cast<int>(key - '0'));
  if (key == kKeyReturn || key == kKeyEnter) return tabKey(kEndOfFret);
  if (modifiers != 0 || (key != kKeyUp && key != kKeyDown) || !selectedNote()) return nullptr;
  return std::make_unique<ActionChangeValueNote>(*selectedNote(), key == kKeyUp ? 1 : -1);
}

// The pitch must not be negative, as division and remainder would then give a wrong octave and a
// negative step.
std::unique_ptr<Action> ScoreEditor::newNote(int pitch) const {
  return std::make_unique<ActionNewNote>(currentTick_, resolution(), currentStaffId_, currentVoice_,
                                         pitch / kStepsPerOctave, pitch % kStepsPerOctave, base_);
}

// Nothing happens unless a click on a tablature has opened an entry, which starts at 0. A 7
// completes fret 7 at once; a 1 waits, so that 1 and 2 make 12, and 1 and Enter make 1. Enter
// alone gives fret 0.
std::unique_ptr<Action> ScoreEditor::tabKey(int digit) {
  if (pendingFret_ == kNoFretEntry) return nullptr;
  if (digit != kEndOfFret) {
    pendingFret_ = pendingFret_ * 10 + digit;
    if (pendingFret_ == 1) return nullptr;  // Only frets 10 to 19 have a second digit.
  }
  // Closes the entry, so further digits are ignored until the next click opens one.
  const int fret = std::exchange(pendingFret_, kNoFretEntry);
  MARLO_INFO(std::to_string(fret));
  return std::make_unique<ActionNewNoteTab>(currentTick_, resolution(), currentStaffId_, currentVoice_,
                                            stringIndex_, fret, base_);
}

std::unique_ptr<Action> ScoreEditor::setDuration(uint16_t base, bool dotted) {
  verifyLastSelectable();
  // Kept even when nothing is selected, because newNote and tabKey pass the base on.
  base_ = base;
  dotted_ = dotted;
  return selected_ ? std::make_unique<ActionChangeDuration>(*selected_, base, dotted ? 1 : 0) : nullptr;
}

void ScoreEditor::setDuration(const NoteDuration& duration) {
  base_ = duration.getBase();
  // The editor only tells dotted from undotted, so two dots count as dotted too.
  dotted_ = duration.getDots() > 0;
}

std::unique_ptr<Action> ScoreEditor::setAccidental(int accidental) {
  verifyLastSelectable();
  accidental_ = accidental;
  return selectedNote() ? std::make_unique<ActionChangeAccidentalNote>(*selectedNote(), accidental) : nullptr;
}

void ScoreEditor::drawMenu() {
  manager_.resetEditButton();
  manager_.addEditButton(ButtonType::Select);
  manager_.addEditButton(ButtonType::Add);
  manager_.highlightEditButton(tool_);
  // With the Select tool the note buttons appear only while something is selected.
  if (tool_ == ButtonType::Add || selected_) drawMenuNote();
}

void ScoreEditor::drawMenuNote() {
  manager_.addEditButton(ButtonType::Rest);
  for (const ValueButton& entry : kBaseButtons) manager_.addEditButton(entry.button);
  manager_.addEditButton(ButtonType::Dot);
  for (const ValueButton& entry : kAccidentalButtons) manager_.addEditButton(entry.button);

  manager_.highlightEditButton(buttonOf(kBaseButtons, base_, ButtonType::Quarter));
  if (dotted_) manager_.highlightEditButton(ButtonType::Dot);
  if (restSelected_) manager_.highlightEditButton(ButtonType::Rest);
  manager_.highlightEditButton(buttonOf(kAccidentalButtons, accidental_, ButtonType::Natural));
}

void ScoreEditor::applyAction(std::unique_ptr<Action> action, bool record) {
  if (!action) return;
  // Looked up before the action is moved away. The history finds the staff by its address in the
  // manager's song, so a copy of the staff would not be recognised; a null one leads to a warning
  // and no edit.
  const Staff* staff = shownStaff(action->staffId);
  changeSong([&](const Scores& song) { return history_.apply(song, staff, std::move(action), record); });
}

void ScoreEditor::cancelLastAction() {
  changeSong([this](const Scores& song) { return history_.undo(song); });
}

void ScoreEditor::changeSong(const std::function<std::shared_ptr<Scores>(const Scores&)>& change) {
  if (!manager_.scores) return;
  std::shared_ptr<Scores> changed;
  try {
    changed = change(*manager_.scores);
  } catch (const MarloException& error) {
    // `changed` is still null here, so the present song and view stay.
    MARLO_WARNING(error.what());
  }
  if (!changed) return;

  // A shorter value brings finer ticks, and undoing it coarser ones.
  const double scale = static_cast<double>(changed->getResolution()) / manager_.scores->getResolution();
  currentTick_ = truncated<uint32_t>(std::round(currentTick_ * scale));
  if (selected_) {
    const double tick = selected_->tick * scale;
    selected_->tick = truncated<uint32_t>(std::round(tick));
    // The line belongs to the old view; null makes verifyLastSelectable search the new one.
    selected_->staffLine = nullptr;
    // A tick of 3 at a scale of 0.5 falls on 1.5, where the coarser song has no place, so the
    // selection goes. The current tick is merely rounded to 2.
    if (!equal(tick, std::round(tick))) selected_.reset();
  }
  manager_.showEditedSong(std::move(changed));
  // Only now does view_ hold the new view in which to find the selection.
  verifyLastSelectable();
}

}  // namespace marlo
