/*
 * Keeps the selection and the current place in step with the view shown. The place, made of tick,
 * staff and voice, follows a new selection but is stored apart from it, since typing moves it on
 * alone. Searches walk the targets of the view line by line and stop at the first match, and the
 * neighbour searches rely on that order. After a view is replaced, the selection must be verified
 * before it is used.
 */
#include <algorithm>

#include "core/base/log.h"
#include "core/elements/chord.h"
#include "core/elements/rest.h"
#include "core/view/editor/score_editor.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

bool inSameVoice(const SelectableObject& a, const SelectableObject& b) {
  return a.staffId == b.staffId && a.voice == b.voice;
}

bool isShown(const SelectableObject& target) { return target.isShown(*target.staffLine->line->getOptions()); }

}  // namespace

Staff* ScoreEditor::shownStaff(uint8_t id) const {
  return view_ && view_->score ? view_->score->getStaff(id).get() : nullptr;
}

// Without a song it is 1 rather than 0, which can still be divided by.
uint32_t ScoreEditor::resolution() const { return view_ && view_->score ? view_->score->getResolution() : 1; }

void ScoreEditor::moveTo(const Staff& staff) {
  currentStaffId_ = staff.getID();
  // Skips voice 0: voices 0, 2 and 3 give 2. Zero is left for a staff with no higher voice.
  const auto first = staff.getVoices().upper_bound(0);
  currentVoice_ = first == staff.getVoices().end() ? 0 : *first;
}

const SelectableNote* ScoreEditor::selectedNote() const {
  return dynamic_cast<const SelectableNote*>(selected_.get());
}

void ScoreEditor::setSelectable(Target target) {
  selected_ = std::move(target);
  // The target may come from a former view, so it is exchanged or dropped before its place is
  // read.
  verifyLastSelectable();
  if (selected_) {
    currentTick_ = selected_->tick;
    currentStaffId_ = selected_->staffId;
    currentVoice_ = selected_->voice;
  }
  adoptValues();
  refresh(true);
}

// With nothing selected only the rest flag changes; the last duration and accidental remain for
// the next note.
void ScoreEditor::adoptValues() {
  const auto* rest = dynamic_cast<const SelectableRest*>(selected_.get());
  restSelected_ = rest != nullptr;
  if (rest) setDuration(rest->rest->getDuration());
  if (const SelectableNote* target = selectedNote()) {
    setDuration(target->note->getChord()->getDuration());
    accidental_ = target->note->getAccidentals();
  }
}

void ScoreEditor::verifyLastSelectable() {
  // The host has turned to another part.
  if (view_ && view_->score && !view_->score->getStaffs().empty() && !shownStaff(currentStaffId_)) {
    moveTo(*view_->score->getStaffs().front());
    // The tick and the fret entry belonged to a staff that is gone.
    currentTick_ = 0;
    pendingFret_ = kNoFretEntry;
  }
  if (!selected_) return;
  // A view that is no longer shown lives on for as long as the host holds it.
  const StaffLine* staffLine = selected_->staffLine;
  // The selection holds if the present view has the very same line at its tick; otherwise an equal
  // target is sought.
  if (view_ && staffLine && view_->getLineOfTick(selected_->tick) == staffLine->line) return;
  // The current tick stays: typing may have moved it on from the selection.
  selected_ = getFromNewScore(selected_);
  adoptValues();
}

ScoreEditor::Target ScoreEditor::findTarget(const std::function<bool(const Target&)>& wanted) const {
  if (!view_) return nullptr;
  for (const auto& line : view_->getLines()) {
    for (const Target& target : line->getSelectables()) {
      if (wanted(target)) return target;
    }
  }
  return nullptr;
}

ScoreEditor::Target ScoreEditor::getFromNewScore(const Target& target) const {
  return target ? findTarget([&](const Target& other) { return other->isEqual(target); }) : nullptr;
}

// The first match is the nearest one as long as the targets come in ascending ticks.
ScoreEditor::Target ScoreEditor::getNextSelectable(const Target& target) const {
  if (!target) return nullptr;
  return findTarget([&](const Target& other) {
    return inSameVoice(*other, *target) && other->tick > target->tick && isShown(*other);
  });
}

// The search itself remembers the last shown target before it stops at the given tick: with ticks
// 0, 4 and 8 and a target at 8, it keeps 0, then 4. If that tick is never reached, the answer is
// none.
ScoreEditor::Target ScoreEditor::getPreviousSelectable(const Target& target) const {
  if (!target) return nullptr;
  Target previous;
  const Target reached = findTarget([&](const Target& other) {
    if (!inSameVoice(*other, *target)) return false;
    if (other->tick >= target->tick) return true;
    if (isShown(*other)) previous = other;
    return false;
  });
  return reached ? previous : nullptr;
}

ScoreEditor::Target ScoreEditor::getSelectable(int x, int y) const {
  Line* line = view_ ? view_->getLineOfY(y) : nullptr;
  if (line) return line->getSelectable(x, y - line->yOffset);
  MARLO_WARNING("Line NULL");
  return nullptr;
}

void ScoreEditor::selectSelectableNextTick() {
  const Staff* staff = shownStaff(currentStaffId_);
  if (!staff) return MARLO_WARNING("not staff " + std::to_string(currentStaffId_));
  const ByTick* entry = staff->getByTick(currentTick_);
  const Beat* beat = entry ? entry->getBeatOfVoice(currentVoice_) : nullptr;
  const uint32_t length = beat ? toTick(beat->getTicks(), resolution()) : 0;
  // At least one tick forward, even without a beat. At resolution 16 a quarter on tick 8 lasts 4
  // ticks, so an entry of another voice at 10 is passed over and 12 is taken.
  const auto next = staff->getByTicks().lower_bound(currentTick_ + std::max(length, 1u));
  // Past the last entry the current tick stays.
  if (next != staff->getByTicks().end()) currentTick_ = next->first;
}

}  // namespace marlo
