#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/score/event_sink.h"

namespace marlo {

class Chord;

inline constexpr int kMaxVelocity = 127;

/// The running state of one staff while the events are built.
struct Context {
  /// Track, staff and part stay; the ticks and the note follow the music.
  EventSource source;
  /// The dynamic level in force.
  int velocity = 64;
  int loudest = 1;
  bool pedalDown = false;
  /// To be scaled once the loudest level is known.
  std::vector<PlayerNoteOn*> noteOns;
};

/// Turns chords into events, with their grace notes, ornaments and playing effects.
class ChordExpander {
 public:
  ChordExpander(EventSink& sink, uint32_t resolution) : sink_(sink), resolution_(resolution) {}

  void expand(const Chord& chord, double time, double msPerTick, Context& context);

  /// The latest note-on that is no grace note, or null; and its time.
  const PlayerEvent* lastNoteOn() const { return lastNoteOn_; }
  double lastNoteOnTime() const { return lastNoteOnTime_; }
  /// The written notes, however often they are played, that have left out a pitch beyond MIDI's range:
  /// the notes themselves, and trills on MIDI's highest note, which lose their upper note.
  size_t unplayedNotes() const { return unplayed_.size(); }

 private:
  struct Marks;

  void addGraces(const Chord& chord, double time, double msPerTick, Context& context);
  void addStruckNote(const Marks& marks, double time, double arpeggioDelay, double duration,
                     Context& context);
  void addTremolo(size_t index, size_t noteCount, double time, double duration, Context& context);
  void addNoteOn(Context& context, double time, double duration, int level, bool pedal, int8_t semitones);
  /// The length in ticks with all notes tied after this one.
  double tiedTicks(const Note& note);

  EventSink& sink_;
  uint32_t resolution_;
  /// The notes of the chord in hand, in playing order.
  std::vector<Note*> notes_;
  /// Spares walking a long chain of ties once for each of its notes.
  std::unordered_map<const Note*, double> tiedTicks_;
  const PlayerEvent* lastNoteOn_ = nullptr;
  double lastNoteOnTime_ = 0;
  std::unordered_set<const Note*> unplayed_;
};

}  // namespace marlo
