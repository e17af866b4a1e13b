#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace marlo {

class Note;
class Score;
class Staff;

enum class PlayerEventKind { NoteOn = 0, NoteOff = 1, PitchBend = 2, StopPedal = 3, Measure = 4, None = 5 };

/// Where in the song an event comes from.
struct EventSource {
  /// The index of the part in the song.
  uint16_t track = 0;
  uint8_t channel = 0;
  uint32_t tick = 0;
  /// The same for all the events of one chord.
  uint32_t expandTick = 0;
  /// Null for measure and pedal events.
  Note* note = nullptr;
  /// Both are empty for pedal events.
  std::shared_ptr<Staff> staff;
  std::shared_ptr<Score> part;
};

/// Something that the player does at one moment of a song.
struct PlayerEvent : EventSource {
  explicit PlayerEvent(EventSource source = {}) : EventSource(std::move(source)) {}
  virtual ~PlayerEvent() = default;
  virtual PlayerEventKind what() const { return PlayerEventKind::None; }

  /// This event as a `Kind` (such as PlayerNoteOn), or null when it is of another kind.
  template <typename Kind>
  const Kind* as() const {
    return what() == Kind::kKind ? static_cast<const Kind*>(this) : nullptr;
  }
};

template <PlayerEventKind kind>
struct PlayerEventOf : PlayerEvent {
  static constexpr PlayerEventKind kKind = kind;
  using PlayerEvent::PlayerEvent;
  PlayerEventKind what() const override { return kind; }
};

struct PlayerNoteOn : PlayerEventOf<PlayerEventKind::NoteOn> {
  PlayerNoteOn(EventSource source, double ms, uint8_t strength, bool pedalDown, int8_t semitones)
      : PlayerEventOf(std::move(source)),
        duration(ms),
        velocity(strength),
        pedal(pedalDown),
        transposition(semitones) {}

  /// In milliseconds.
  double duration;
  /// 0 to 127.
  uint8_t velocity;
  /// The sustain pedal was down when the note began.
  bool pedal;
  /// Semitones added to the note's MIDI number.
  int8_t transposition;
};

struct PlayerNoteOff : PlayerEventOf<PlayerEventKind::NoteOff> {
  PlayerNoteOff(EventSource source, bool keepsSounding, int8_t semitones)
      : PlayerEventOf(std::move(source)), sustained(keepsSounding), transposition(semitones) {}

  static constexpr double release = 0.1;
  /// The note goes on sounding: a pedal release or a later note-off ends it.
  bool sustained;
  int8_t transposition;
};

struct PlayerPitchBend : PlayerEventOf<PlayerEventKind::PitchBend> {
  static constexpr int kCentre = 8192;

  PlayerPitchBend(EventSource source, int bend) : PlayerEventOf(std::move(source)), value(bend) {}

  /// Bend, slide and vibrato add up, so it may lie outside MIDI's 0 to 16383.
  int value;
};

struct PlayerStopPedal : PlayerEventOf<PlayerEventKind::StopPedal> {};

struct PlayerMeasure : PlayerEventOf<PlayerEventKind::Measure> {
  PlayerMeasure(EventSource source, int measure) : PlayerEventOf(std::move(source)), number(measure) {}

  /// The measure that starts here; the first event carries 2.
  int number;
};

}  // namespace marlo
