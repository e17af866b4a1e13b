#pragma once

#include <span>
#include <unordered_set>

#include "core/player/playing_notes.h"
#include "core/score/event_list.h"

namespace marlo {

using StaffSet = std::unordered_set<const Staff*>;

/// The notes of one frame, as the instrument view and the judge see them.
struct NoteWindow {
  /// The score clock.
  double now;
  /// The end of the excerpt; infinite without one.
  double timeLimitMs;
  const PlayingNotes& playing;
  /// The next events to be dispatched.
  std::span<const TimedEvent> coming;
  const StaffSet& shownStaffs;

  bool shows(const PlayerEvent& event) const { return shownStaffs.contains(event.staff.get()); }

  /// The event as a note-on, when it is one and its staff is shown.
  const PlayerNoteOn* shownNote(const TimedEvent& timed) const {
    const auto* note = timed.event->as<PlayerNoteOn>();
    return note && shows(*note) ? note : nullptr;
  }

  /// How much of a playing note has passed, from 0 to 1.
  double elapsedShare(const PlayingNote& note) const {
    const double elapsed = now - note.startMs;
    return elapsed < note.event->duration ? elapsed / note.event->duration : 1;
  }
};

}  // namespace marlo
