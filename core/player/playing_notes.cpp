/*
 * Keeps started notes in a list, for their order, and in a multimap from note to list position, so
 * that finish need not search the list. Both must change together. Events are held by pointer, so
 * the notes have to be cleared before the events go away.
 */
#include "core/player/playing_notes.h"

#include "core/base/limits.h"
#include "core/elements/note.h"

namespace marlo {

int pitchOf(const PlayerNoteOn& event) { return event.note->getValue() + event.transposition; }
int pitchOf(const PlayerNoteOff& event) { return event.note->getValue() + event.transposition; }

void PlayingNotes::start(double timeMs, const PlayerNoteOn& event) {
  if (notes_.size() >= limits::kMaxNotesInFrame) return;
  places_.emplace(event.note, notes_.insert(notes_.end(), {timeMs, &event}));
}

void PlayingNotes::finish(const Note* note) {
  // Equal keys stay in insertion order, so this is the oldest playing. A note that start dropped
  // at the limit may have no entry.
  const auto oldest = places_.lower_bound(note);
  if (oldest == places_.end() || oldest->first != note) return;
  notes_.erase(oldest->second);
  places_.erase(oldest);
}

void PlayingNotes::clear() {
  notes_.clear();
  places_.clear();
}

}  // namespace marlo
