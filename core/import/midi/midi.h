#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/allowance.h"
#include "core/base/byte_reader.h"

// A Standard MIDI File as tracks of decoded events. What cannot be read raises MarloException.

struct TrackEvent {
  enum class Kind { Channel = 0, Meta = 1, SystemExclusive = 2 };
  /// The high nibble of a status byte.
  enum class Type { NoteOff = 8, NoteOn, KeyPressure, Controller, ProgramChange, ChannelPressure, PitchBend };
  enum class Meta { EndOfTrack = 47, Tempo = 81, TimeSignature = 88, KeySignature = 89, Other = 111 };

  /// Reads one event. `runningStatus` is the track's last status byte, 0 before the first.
  TrackEvent(marlo::ByteReader& in, uint8_t& runningStatus);

  bool is(Type wanted) const { return kind == Kind::Channel && type == wanted; }
  bool is(Meta wanted) const { return kind == Kind::Meta && metaType == wanted; }
  bool startsNote() const { return is(Type::NoteOn) && data2 > 0; }

  /// Of a tempo event, in microseconds per quarter note.
  uint32_t tempo() const;

  Kind kind = Kind::Channel;
  /// Ticks since the event before.
  uint64_t delta = 0;

  Type type = Type::NoteOff;
  uint8_t channel = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;

  Meta metaType = Meta::Other;
  /// The data of a meta or system-exclusive event.
  std::string text;

 private:
  void parse_midi_event(marlo::ByteReader& in, uint8_t& runningStatus);
  void parse_meta_event(marlo::ByteReader& in);
  void parse_sysex_event(marlo::ByteReader& in);
  void load_meta_text_field(marlo::ByteReader& in);
};

struct Track {
  /// Reads the data of one track chunk. Each event is spent from `eventAllowance`, that of the whole file.
  Track(std::string_view chunk, marlo::Allowance& eventAllowance);

  uint8_t highestChannel = 0;
  std::vector<TrackEvent> events;
};

struct Midi {
  Midi() = default;
  /// Reads no more of a file than it may hold.
  explicit Midi(const char* path);

  /// Reads every track chunk of the file, up to the track limit, and warns when the header declares another
  /// count. A track beyond the declared ones that cannot be read ends the reading with a warning. A content
  /// longer than a MIDI file may be, a damaged declared track, or too many events raise MarloException.
  void load_from_content(const std::string& content);

  uint16_t format = 0;
  /// Ticks per quarter note; never 0 once a file is loaded.
  uint16_t division = 0;
  std::vector<Track> tracks;
};
