#include "core/import/midi/midi.h"

#include <algorithm>
#include <utility>

#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/limits.h"

using marlo::ByteReader;

namespace {

constexpr const char* kCutShort = "The MIDI file is cut short";
constexpr uint8_t kTopBit = 0x80;
constexpr uint8_t kDataBits = 0x7f;
constexpr uint8_t kSysexStart = 0xf0;
constexpr uint8_t kSysexEscape = 0xf7;
constexpr uint8_t kMetaStart = 0xff;
constexpr size_t kChunkHeaderSize = 8;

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
  ByteReader header(readChunk(in).data, kCutShort);
  file.format = header.bigEndian<uint16_t>();
  const auto trackCount = header.bigEndian<uint16_t>();
  file.division = header.bigEndian<uint16_t>();
  if (file.division == 0) raise_exception("The MIDI file has a division of 0");
  if (file.division > INT16_MAX) raise_exception("The MIDI file is timed in time code, not in beats");

  marlo::Allowance events(marlo::limits::kMaxMidiEvents, "MIDI events");
  while (std::ssize(file.tracks) < trackCount && in.remaining() >= kChunkHeaderSize) {
    if (const Chunk chunk = readChunk(in); chunk.name == "MTrk") file.tracks.emplace_back(chunk.data, events);
  }
  *this = std::move(file);
}
