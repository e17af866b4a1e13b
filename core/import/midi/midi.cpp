#include "core/import/midi/midi.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/base/log.h"

using marlo::ByteReader;

namespace {

constexpr const char* kCutShort = "The MIDI file is cut short";
constexpr uint8_t kTopBit = 0x80;
constexpr uint8_t kDataBits = 0x7f;
constexpr uint8_t kSysexStart = 0xf0;
constexpr uint8_t kSysexEscape = 0xf7;
constexpr uint8_t kMetaStart = 0xff;
constexpr size_t kChunkHeaderSize = 8;
/// Of the header chunk's data: format, track count and division. A later version of the format may add more.
constexpr size_t kHeaderSize = 6;

uint8_t nextByte(const ByteReader& in) { return static_cast<uint8_t>(in.peek(1)[0]); }

uint64_t variableLength(ByteReader& in) {
  uint64_t value = 0;
  for (uint8_t byte = kTopBit; byte & kTopBit;) {
    byte = in.byte();
    value = value << 7 | (byte & kDataBits);
  }
  return value;
}

struct Chunk {
  std::string_view name;
  std::string_view data;
};

/// Some programs declare a last chunk longer than the file, so a chunk ends with the file at the latest.
Chunk readChunk(ByteReader& in) {
  const std::string_view name = in.take(4);
  const size_t length = in.bigEndian<uint32_t>();
  return {name, in.take(std::min(length, in.remaining()))};
}

/// The data of the header chunk. A length that runs past the end of the file cannot be true, so the tracks
/// are then looked for straight after the fields that every header has.
std::string_view readHeader(ByteReader& in) {
  in.skip(4);
  const uint32_t length = in.bigEndian<uint32_t>();
  if (length <= in.remaining()) return in.take(length);
  MARLO_WARNING("The MIDI header says it is " + std::to_string(length) +
                " bytes long, more than the file holds");
  return in.take(kHeaderSize);
}

}  // namespace

TrackEvent::TrackEvent(ByteReader& in, uint8_t& runningStatus) : delta(variableLength(in)) {
  if (nextByte(in) == kMetaStart) {
    parse_meta_event(in);
  } else if (nextByte(in) >= kSysexStart) {
    parse_sysex_event(in);
  } else {
    parse_midi_event(in, runningStatus);
  }
}

uint32_t TrackEvent::tempo() const {
  uint32_t microseconds = 0;
  for (const char byte : text.substr(0, 3)) microseconds = microseconds << 8 | static_cast<uint8_t>(byte);
  return microseconds;
}

void TrackEvent::parse_midi_event(ByteReader& in, uint8_t& runningStatus) {
  if (nextByte(in) & kTopBit) runningStatus = in.byte();
  if (runningStatus == 0) raise_exception("UNKNOWN MIDI EVENT");
  type = static_cast<Type>(runningStatus >> 4);
  channel = runningStatus & 0x0f;
  data1 = in.byte() & kDataBits;
  if (type != Type::ProgramChange && type != Type::ChannelPressure) data2 = in.byte() & kDataBits;
}

void TrackEvent::parse_meta_event(ByteReader& in) {
  kind = Kind::Meta;
  in.skip(1);
  metaType = static_cast<Meta>(in.byte());
  load_meta_text_field(in);
}

void TrackEvent::parse_sysex_event(ByteReader& in) {
  kind = Kind::SystemExclusive;
  const uint8_t start = in.byte();
  if (start != kSysexStart && start != kSysexEscape) raise_exception("UNRECOGNIZED SYSEX EVENT");
  load_meta_text_field(in);
}

void TrackEvent::load_meta_text_field(ByteReader& in) {
  const uint64_t length = variableLength(in);
  if (length > in.remaining()) raise_exception(kCutShort);
  text = in.take(static_cast<size_t>(length));
}

Track::Track(std::string_view chunk, marlo::Allowance& eventAllowance) {
  ByteReader in(chunk, kCutShort);
  for (uint8_t runningStatus = 0; !in.atEnd();) {
    eventAllowance.spend(1);
    highestChannel = std::max(highestChannel, events.emplace_back(in, runningStatus).channel);
  }
}

Midi::Midi(const char* path) { load_from_content(read_whole_file(path, marlo::limits::kMaxMidiBytes)); }

void Midi::load_from_content(const std::string& content) {
  refuse_larger_file(content, marlo::limits::kMaxMidiBytes, "MIDI");
  const size_t start = content.find("MThd");
  if (start == std::string::npos)
    raise_exception("Invalid header file (MThd not present), is it a midi file?");
  ByteReader in(std::string_view(content).substr(start), kCutShort);

  Midi file;
  ByteReader header(readHeader(in), kCutShort);
  file.format = header.bigEndian<uint16_t>();
  const auto trackCount = header.bigEndian<uint16_t>();
  file.division = header.bigEndian<uint16_t>();
  if (file.division == 0) raise_exception("The MIDI file has a division of 0");
  if (file.division > INT16_MAX) raise_exception("The MIDI file is timed in time code, not in beats");

  // Every track chunk of the file is read, so that a wrong count in the header hides no track. A header may
  // still declare more tracks than the limit, as long as the file holds no more than it declares.
  const size_t mostTracks = std::max<size_t>(trackCount, marlo::limits::kMaxImportedTracks);
  marlo::Allowance events(marlo::limits::kMaxMidiEvents, "MIDI events");
  while (in.remaining() >= kChunkHeaderSize) {
    const Chunk chunk = readChunk(in);
    if (chunk.name != "MTrk") continue;
    if (file.tracks.size() == mostTracks) {
      MARLO_WARNING("The MIDI file holds more than " + std::to_string(mostTracks) +
                    " tracks; only those are read");
      break;
    }
    if (file.tracks.size() < trackCount) {
      file.tracks.emplace_back(chunk.data, events);
      continue;
    }
    // Beyond the tracks that the header declares, a file that loaded before may hold anything: a track there
    // that cannot be read ends the reading, and keeps the file.
    try {
      file.tracks.emplace_back(chunk.data, events);
    } catch (const MarloException& error) {
      MARLO_WARNING("Track " + std::to_string(file.tracks.size() + 1) + " of the MIDI file cannot be read (" +
                    error.what() + "); the tracks after the header's count end before it");
      break;
    }
  }
  if (file.tracks.size() != trackCount) {
    MARLO_WARNING("The MIDI header gives " + std::to_string(trackCount) +
                  " as its number of tracks; the file holds " + std::to_string(file.tracks.size()));
  }
  *this = std::move(file);
}
