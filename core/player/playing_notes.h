#pragma once

#include <list>
#include <map>

#include "core/score/player_event.h"

namespace marlo {

/// The MIDI number that a note-on or note-off sounds.
int pitchOf(const PlayerNoteOn& event);
int pitchOf(const PlayerNoteOff& event);

struct PlayingNote {
  /// The clock's time in the step that dispatched the note.
  double startMs;
  const PlayerNoteOn* event;
};

/// The notes that have started and not ended, in start order, whether they are heard or not.
class PlayingNotes {
 public:
  void start(double timeMs, const PlayerNoteOn& event);
  /// Ends the oldest playing of that note.
  void finish(const Note* note);
  void clear();

  auto begin() const { return notes_.begin(); }
  auto end() const { return notes_.end(); }

 private:
  std::list<PlayingNote> notes_;
  std::multimap<const Note*, std::list<PlayingNote>::iterator> places_;
};

}  // namespace marlo
