/*
 * Decodes element records from a dump's byte stream into new elements. read takes the kind byte,
 * readBody picks the decoder, and a beat's tail calls readBody again for what hangs on the beat,
 * so grace chords recurse. Nothing marks where a record ends, so a decoder has to take its fields
 * in the order and width in which they were written. Fret diagrams and lyrics found in a tail
 * gather in extras_ until read hands them over with the outermost element.
 */
#include "core/dump/element_reader.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/chords/fret_diagram.h"
#include "core/dump/format.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/lyrics.h"
#include "core/elements/rest.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/section.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"

namespace marlo::dump {
namespace {

// Kinds that are no longer written. Their bodies are passed over.
constexpr auto kRetiredNumberKind = static_cast<ElementKind>(16);
// The bytes to pass over after the kind, so that the next record starts in the right place.
constexpr size_t kRetiredNumberSize = 8;
constexpr auto kRetiredDurationKind = static_cast<ElementKind>(17);

// Steps run from 0 to 6.
constexpr uint8_t kStepCount = 7;

void require(bool isSound, const char* what) {
  if (!isSound) raise_exception(std::string("The memdump has an invalid ") + what);
}

// The third byte holds the dots and, as its top bit, whether a times ratio follows. The >= test
// equals a bit test only while kHasTimesBit is that top bit.
PackedDuration readPackedDuration(FieldReader& in) {
  const uint16_t base = in.word16();
  const uint8_t bits = in.byte();
  return {base, static_cast<uint8_t>(bits & ~PackedDuration::kHasTimesBit),
          bits >= PackedDuration::kHasTimesBit};
}

NoteDuration readDuration(FieldReader& in) {
  const PackedDuration packed = readPackedDuration(in);
  NoteDuration duration(packed.base, packed.dots);
  // Braces evaluate from left to right, so the numerator is read first.
  if (packed.has_times) duration.setTimes({in.word16(), in.word16()});
  if (in.flag()) {
    // Read into a variable first, as the order in which a call's arguments are evaluated is not
    // fixed.
    const double length = in.float64();
    duration.setExactLength(length, in.word32());
  }
  return duration;
}

// NaN fails both comparisons, so it is refused like a negative length.
NoteDuration readBeatDuration(FieldReader& in) {
  const NoteDuration duration = readDuration(in);
  require(duration.getExactLength() >= 0 && duration.getExactLength() <= limits::kMaxTick, "note length");
  return duration;
}

// Reads tags until End. A tag that is absent leaves the note's default, and flags such as Dead
// have no value after them.
void readNoteTags(FieldReader& in, Note& note) {
  while (true) {
    switch (static_cast<NoteTag>(in.byte())) {
      case NoteTag::End:
        return;
      case NoteTag::Accidentals:
        note.setAccidentals(in.signedByte());
        break;
      case NoteTag::String:
        note.setString(in.byte());
        break;
      case NoteTag::Finger:
        note.setFinger(in.signedByte());
        break;
      case NoteTag::Velocity:
        note.setVelocity(in.byte());
        break;
      case NoteTag::Slide:
        note.slide(static_cast<SlideType>(in.word32()));
        break;
      case NoteTag::Dead:
        note.setDeadnote();
        break;
      case NoteTag::Harmonic:
        note.setHarmonic();
        break;
      case NoteTag::LetRing:
        note.setLetRing();
        break;
      case NoteTag::PalmMute:
        note.setPalmMute();
        break;
      case NoteTag::TiedOn:
        // Only the mark is stored, so the note it is tied to is not known here.
        note.tieTo(nullptr);
        break;
    }
  }
}

std::unique_ptr<Note> readNote(FieldReader& in, Chord& chord) {
  const PackedNote packed{in.byte(), in.byte()};
  require(packed.value < kStepCount, "note step");
  auto note = std::make_unique<Note>(packed.value, &chord);
  note->setOctave(packed.octave);
  // Makes as many points as the byte says, at most 255, and the loop fills them in place.
  BendPoints points(in.byte());
  for (auto& [position, amount] : points) {
    position = in.float32();
    amount = in.float32();
    require(std::isfinite(position) && std::isfinite(amount), "bend point");
  }
  note->setBendPoints(std::move(points));
  readNoteTags(in, *note);
  return note;
}

std::unique_ptr<Drawable> readStartRepeat(FieldReader& in, Layout layout) {
  auto repeat = std::make_unique<StartRepeat>(in.signed32());
  if (layout == Layout::Older) repeat->endCount = in.byte();
  return repeat;
}

std::unique_ptr<Drawable> readBar(FieldReader& in, Layout layout) {
  switch (static_cast<BarType>(in.byte())) {
    case BarType::Plain:
      return std::make_unique<Bar>();
    case BarType::StartRepeat:
      return readStartRepeat(in, layout);
    case BarType::EndRepeat:
      // The dump holds no links between bars, so the partners are null.
      return std::make_unique<EndRepeat>(nullptr);
    case BarType::StartAlternative:
      return std::make_unique<StartAlternative>(nullptr, in.word32());
    case BarType::EndAlternative:
      return std::make_unique<EndAlternative>(nullptr, nullptr, nullptr);
    case BarType::EndMeasure:
      return std::make_unique<EndMesure>();
  }
  return nullptr;
}

std::unique_ptr<Drawable> readClef(FieldReader& in) {
  auto clef = std::make_unique<KeyChange>();
  clef->setKey(static_cast<ClefTypes>(in.byte()));
  clef->setTransposition(in.signed32());
  return clef;
}

std::unique_ptr<Drawable> readKeySignature(FieldReader& in) {
  std::string key = in.readblock();
  return std::make_unique<KeySignatureChange>(std::move(key), in.flag());
}

std::unique_ptr<Drawable> readTimeSignature(FieldReader& in, Layout layout) {
  // The older layout stores one byte for each number, the current one four.
  const auto number = [&]() -> uint32_t { return layout == Layout::Older ? in.byte() : in.word32(); };
  const uint32_t beats = number();
  return std::make_unique<TimeChange>(beats, number());
}

std::unique_ptr<Drawable> readTempo(FieldReader& in) {
  const uint32_t reference = in.word32();
  return std::make_unique<TempoChange>(reference, in.word32());
}

std::unique_ptr<Drawable> readFretDiagram(FieldReader& in) {
  std::string name = in.readblock();
  return std::make_unique<FretDiagram>(std::move(name), in.readblock());
}

// The text may follow a verse number between two delimiters. Writing | for the delimiter, "|2|la"
// gives verse 2 and the text "la", "la" alone gives verse 0, and "|2" gives verse 2 with no text.
// Later delimiters belong to the text.
std::unique_ptr<Drawable> readLyrics(FieldReader& in) {
  const std::string block = in.readblock();
  if (!block.starts_with(kVerseDelimiter)) return std::make_unique<Lyrics>(block, 0);
  const int verse = truncated(static_cast<double>(std::strtoll(block.c_str() + 1, nullptr, 10)));
  const size_t end = block.find(kVerseDelimiter, 1);
  return std::make_unique<Lyrics>(end == block.npos ? "" : block.substr(end + 1), verse);
}

std::unique_ptr<Drawable> readDirection(FieldReader& in) {
  auto direction = std::make_unique<Direction>();
  direction->type = static_cast<DirectionType>(in.byte());
  direction->flag = in.flag();
  direction->value = in.byte();
  direction->text = in.readblock();
  return direction;
}

std::unique_ptr<Drawable> readRhythmMark(FieldReader& in) {
  auto mark = std::make_unique<RhythmMark>();
  mark->firstPart = in.byte();
  mark->secondPart = in.byte();
  mark->divisor = in.byte();
  mark->unit = in.word16();
  mark->firstPattern = in.readblock();
  mark->secondPattern = in.readblock();
  return mark;
}

}  // namespace

ElementRecord ElementReader::read() {
  // Has to come before the exchange, since reading the body fills extras_.
  std::unique_ptr<Drawable> element = readBody(static_cast<ElementKind>(in_.byte()));
  return {std::move(element), std::exchange(extras_, {})};
}

std::unique_ptr<Drawable> ElementReader::readBody(ElementKind kind) {
  countRecord();
  switch (kind) {
    case ElementKind::Bar:
      return readBar(in_, layout_);
    case ElementKind::Clef:
      return readClef(in_);
    case ElementKind::KeySignature:
      return readKeySignature(in_);
    case ElementKind::TimeSignature:
      return readTimeSignature(in_, layout_);
    case ElementKind::Tempo:
      return readTempo(in_);
    case ElementKind::Chord:
      return readChord();
    case ElementKind::Rest:
      return readRest();
    case ElementKind::Section:
      return std::make_unique<Section>(in_.readblock());
    case ElementKind::FretDiagram:
      return readFretDiagram(in_);
    case ElementKind::Lyrics:
      return readLyrics(in_);
    case ElementKind::Direction:
      return readDirection(in_);
    case ElementKind::RhythmMark:
      return readRhythmMark(in_);
  }
  // Other unknown kinds take no bytes beyond their code.
  if (kind == kRetiredNumberKind) in_.skip(kRetiredNumberSize);
  if (kind == kRetiredDurationKind) readDuration(in_);
  return nullptr;
}

std::unique_ptr<Drawable> ElementReader::readChord() {
  auto chord = std::make_unique<Chord>(readBeatDuration(in_));
  chord->grace = in_.flag();
  chord->tremolo = in_.byte();
  for (int left = in_.word16(); left > 0; --left) {
    countRecord();
    chord->addNote(readNote(in_, *chord));
  }
  readBeatTail(*chord);
  return chord;
}

std::unique_ptr<Drawable> ElementReader::readRest() {
  const bool visible = in_.flag();
  auto rest = std::make_unique<Rest>(readBeatDuration(in_), visible);
  readBeatTail(*rest);
  return rest;
}

// Reads what follows the notes of a chord or the duration of a rest. A beat on the staff is at
// depth 1 and a grace chord on it at depth 2; the counter goes back down at the end, so siblings
// do not add up.
void ElementReader::readBeatTail(Beat& beat) {
  if (++nesting_ > limits::kMaxDumpNesting) raise_exception("The memdump nests grace chords too deeply");
  // Beats of the older layout carry no voice.
  if (layout_ == Layout::Current) beat.voice = in_.word32();
  for (int left = in_.word16(); left > 0; --left) {
    const uint8_t code = in_.byte();
    const auto kind = static_cast<ElementKind>(code);
    // One byte serves as a kind or a marker, so the two enums must not share a value used here.
    // Any other code is passed over without a body.
    const auto marker = static_cast<BeatMarker>(code);
    if (kind == ElementKind::Chord || kind == ElementKind::Direction) beat.addDrawable(readBody(kind));
    if (kind == ElementKind::FretDiagram || kind == ElementKind::Lyrics) extras_.push_back(readBody(kind));
    beat.slurBegins |= marker == BeatMarker::SlurBegins;
    beat.slurEnds |= marker == BeatMarker::SlurEnds;
    beat.cadenza |= marker == BeatMarker::Cadenza;
  }
  --nesting_;
}

// A chord with three notes and one grace chord of one note counts 1 + 3 + 1 + 1 = 6, so the limit
// also covers notes and nested records.
void ElementReader::countRecord() {
  if (++records_ > limits::kMaxDumpRecords) raise_exception("The memdump has too many elements");
}

}  // namespace marlo::dump
