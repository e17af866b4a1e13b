/*
 * Wraps notes and rests as targets that can be highlighted, compared and tested for visibility.
 * Each takes its position from what drawing stored in the element, so it has to be made after that
 * drawing. Equality rests on kind, staff, tick and voice instead of addresses, which lets a target
 * be matched with its counterpart in a copied song.
 */
#include "core/view/selectable.h"

#include <algorithm>

#include "core/elements/chord.h"
#include "core/elements/rest.h"
#include "core/layout/options.h"
#include "core/score/staff.h"
#include "core/view/staff_line.h"

namespace marlo {
namespace {

// From the corner of a head to its middle.
constexpr float kMiddleX = 4.5f;
constexpr float kMiddleY = 5;

}  // namespace

// The line must not be null here. Its staff's ID is copied, so that isEqual need not follow
// staffLine later.
SelectableObject::SelectableObject(StaffLine* line, uint32_t atTick, TypeSelectable kind, uint32_t ofVoice)
    : Concept(atTick, "", 0, 0), staffLine(line), type(kind), staffId(line->staff->getID()), voice(ofVoice) {}

bool SelectableObject::isEqual(const std::shared_ptr<SelectableObject>& other) const {
  return other && other->type == type && other->staffId == staffId && other->tick == tick &&
         other->voice == voice;
}

SelectableNote::SelectableNote(StaffLine* line, uint32_t atTick, Note* target, bool tablature)
    : SelectableObject(line, atTick, TypeSelectable::Note, target->getChord()->voice),
      note(target),
      onTab(tablature) {
  const Chord::Notes& notes = note->getChord()->getNotes();
  // The place in the chord identifies the note, since a copied song has other addresses. The third
  // note gets index 2.
  index = std::find_if(notes.begin(), notes.end(), [&](const auto& own) { return own.get() == note; }) -
          notes.begin();
  const NotePosition& drawn = note->getDrawn();
  x = (onTab ? drawn.tabX : drawn.staffX) + kMiddleX;
  y = (onTab ? drawn.tabY : drawn.staffY) + kMiddleY;
}

void SelectableNote::highlight(AbstractCanvas& canvas, Options& options) { note->highlight(canvas, options); }

bool SelectableNote::isEqual(const std::shared_ptr<SelectableObject>& other) const {
  if (!SelectableObject::isEqual(other)) return false;
  // The base has compared the kinds by now, so the cast is valid. Head and fret digits of one note
  // are different targets.
  const auto& otherNote = static_cast<const SelectableNote&>(*other);
  return otherNote.onTab == onTab && otherNote.index == index;
}

bool SelectableNote::isShown(const Options& options) const {
  return onTab ? options.showsTablature() : options.showsStaff();
}

SelectableRest::SelectableRest(StaffLine* line, uint32_t atTick, Rest* target)
    : SelectableObject(line, atTick, TypeSelectable::Rest, target->voice), rest(target) {
  x = rest->drawn.x + kMiddleX;
  // Halfway down the drawn rest: from 40 to 60 gives 50.
  y = (rest->drawn.minY + rest->drawn.maxY) / 2;
}

void SelectableRest::highlight(AbstractCanvas& canvas, Options& options) { rest->highlight(canvas, options); }

// The display mode plays no part; only the rest's own visibility counts.
bool SelectableRest::isShown(const Options&) const { return rest->isVisible(); }

}  // namespace marlo
