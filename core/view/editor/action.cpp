/*
 * Applies single edits to a staff. An action stores only numbers, so each call converts its tick
 * to the staff's resolution and looks up the voice's beat there anew. The beat is then altered in
 * place, or removed and replaced by another one. Changes to existing notes pass through
 * noteToRetune() and new notes through addNote(), which keep strings and chords consistent for
 * their callers.
 */
#include "core/view/editor/action.h"

#include <algorithm>

#include "core/base/log.h"
#include "core/elements/chord.h"
#include "core/elements/rest.h"
#include "core/score/staff.h"
#include "core/view/selectable.h"
#include "core/view/staff_line.h"

namespace marlo {
namespace {

constexpr int64_t kHighestMidiNumber = 127;

// Callers add up in 64 bits, so extreme steps reach the clamp without overflow: 120 + 12 gives
// 127.
int playable(int64_t midi) { return static_cast<int>(std::clamp<int64_t>(midi, 0, kHighestMidiNumber)); }

template <typename Element>
Element* lastOfVoice(const ByTick* entry, uint32_t voice) {
  Element* last = nullptr;
  if (!entry) return last;
  entry->forEach<Element>([&](Element& beat) {
    if (beat.voice == voice) last = &beat;
  });
  return last;
}

}  // namespace

Action::Action(const SelectableObject& target)
    : Action(target.tick, target.staffLine->staff->getResolution(), target.staffId, target.voice) {}

void Action::apply(Staff& staff) { MARLO_WARNING(std::to_string(staff.getID())); }

uint32_t Action::tickOn(const Staff& staff) const {
  // Going through whole notes joins the two resolutions: tick 480 of 960 is half a whole note, or
  // tick 960 at 1920. The maximum avoids a division by zero.
  return toTick(static_cast<double>(tick) / std::max(resolution, 1u), staff.getResolution());
}

Beat* Action::getCurrentBeat(Staff& staff) const {
  return lastOfVoice<Beat>(staff.getByTick(tickOn(staff)), voice);
}

Chord* Action::getCurrentChord(Staff& staff) const {
  return lastOfVoice<Chord>(staff.getByTick(tickOn(staff)), voice);
}

void Action::addDrawable(Staff& staff, std::unique_ptr<Drawable> element) const {
  staff.addDrawablePostInit(std::move(element), tickOn(staff));
}

void Action::removeDrawable(Staff& staff, const Drawable* element) { staff.remove(element); }

Note& Action::addNote(Staff& staff, uint16_t base) const {
  // Without a chord, the voice's beats here are rests. All of them go before the chord comes in,
  // with a new lookup after each removal.
  if (!getCurrentChord(staff)) {
    while (const Beat* rest = getCurrentBeat(staff)) removeDrawable(staff, rest);
    auto added = std::make_unique<Chord>(NoteDuration(base, 0));
    added->voice = voice;
    added->transposition = static_cast<int8_t>(staff.getAppliedShift());
    addDrawable(staff, std::move(added));
  }
  // Looked up again because the staff now owns any chord added above; the same line serves a chord
  // that was already there.
  Chord* chord = getCurrentChord(staff);
  return chord->addNote(std::make_unique<Note>(chord));
}

Note* Action::noteToRetune(Staff& staff, uint32_t index) const {
  Chord* chord = getCurrentChord(staff);
  if (!chord || index >= chord->getNotes().size()) {
    MARLO_WARNING("chord : " + (chord ? chord->lily(false, false) : "0"));
    return nullptr;
  }
  chord->prepareTick();  // The order in which the notes were drawn, and so counted.
  Note* note = chord->getNotes()[index].get();
  // The string belonged to the old pitch, so it is cleared together with the staff's tabs.
  note->setString(0);
  staff.invalidateTabs();
  return note;
}

void ActionChangeDuration::apply(Staff& staff) {
  Beat* beat = getCurrentBeat(staff);
  if (!beat) return MARLO_WARNING("beat : 0");
  NoteDuration& duration = beat->getDuration();
  duration.virtual_reset();  // An exact length would stay in force under the new figure.
  duration.setBase(newBase_);
  duration.setDots(newDots_);
}

ActionChangeValueNote::ActionChangeValueNote(const SelectableNote& target, int semitones)
    : Action(target), noteIndex_(target.index), delta_(semitones) {}

void ActionChangeValueNote::apply(Staff& staff) {
  if (Note* note = noteToRetune(staff, noteIndex_))
    note->loadFromMidi(playable(int64_t{note->getValue()} + delta_));
}

ActionChangeAccidentalNote::ActionChangeAccidentalNote(const SelectableNote& target, int accidental)
    : Action(target), noteIndex_(target.index), newAccidental_(accidental) {}

void ActionChangeAccidentalNote::apply(Staff& staff) {
  if (Note* note = noteToRetune(staff, noteIndex_)) note->setAccidentals(newAccidental_);
}

void ActionRemoveChord::apply(Staff& staff) {
  const Chord* chord = getCurrentChord(staff);
  if (!chord) return MARLO_WARNING("chord : 0");
  // The rest takes over the duration while the chord still exists, so it is made before the
  // removal.
  auto rest = std::make_unique<Rest>(chord->getDuration(), true);
  rest->voice = voice;
  removeDrawable(staff, chord);
  addDrawable(staff, std::move(rest));
}

void ActionNewNote::apply(Staff& staff) {
  Note& note = addNote(staff, newBase_);
  note.setOctave(octave_);
  note.setValue(step_);
}

void ActionNewNoteTab::apply(Staff& staff) {
  const std::vector<int>& tuning = staff.getTuning();
  // The cast turns a negative index into a huge one, so one test covers both ends. It comes before
  // addNote() so that a bad string leaves the staff unchanged.
  if (static_cast<size_t>(stringIndex_) >= tuning.size())
    return MARLO_WARNING("m_str " + std::to_string(stringIndex_));
  // Notes number their strings from 1, as 0 stands for none; the tuning counts from 0.
  const int stringNumber = stringIndex_ + 1;
  Note& note = addNote(staff, newBase_);
  // The new note is already in the chord, so it receives its string number only after this
  // erasure. The list holds owning pointers, so `note` stays valid while they shift.
  std::erase_if(note.getChord()->getNotes(),
                [&](const auto& other) { return other->getStringNumber() == stringNumber; });
  // An open string of 64 with the capo at 2 and fret 3 gives 69.
  note.loadFromMidi(playable(int64_t{tuning[stringIndex_]} + staff.getCapo() + fret_));
  note.setString(stringNumber);
}

}  // namespace marlo
