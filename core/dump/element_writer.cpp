/*
 * Writes an element as a kind byte followed by a body of bare fields, so their order and widths
 * have to match what the reader takes for the current layout. writeElement picks the body writer;
 * a chord or rest ends with a tail that calls writeElement for each attached element, so nesting
 * follows the beats. Counts go ahead of their items, and one that is too large for its field
 * raises an exception, as do too many dots.
 */
#include "core/dump/element_writer.h"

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

// A numerator of 0 means that no ratio applies, and none is written. Dots share a byte with
// kHasTimesBit, so a dot count that reached that bit would be read back as a ratio.
void writeDuration(FieldWriter& out, const NoteDuration& duration) {
  const DurationTimes times = duration.getTimes();
  const PackedDuration packed{duration.getBase(), duration.getDots(), times.numerator != 0};
  if (packed.dots >= PackedDuration::kHasTimesBit) raise_exception("Too many dots for a memdump");
  out.word16(packed.base);
  out.byte(packed.dots | (packed.has_times ? PackedDuration::kHasTimesBit : 0));
  if (packed.has_times) {
    out.word16(times.numerator);
    out.word16(times.denominator);
  }
  // The flag tells the reader whether a length and its resolution follow.
  out.byte(duration.isVirtual());
  if (duration.isVirtual()) {
    out.float64(duration.getExactLength());
    out.word32(duration.getExactResolution());
  }
}

// Writes only what differs from a note's default, then End. tagged returns its condition, so a
// value is written right after its tag and only then: accidentals of 1 give the tag and the byte
// 1, while 0 gives nothing.
void writeNoteTags(FieldWriter& out, const Note& note) {
  const auto tagged = [&](NoteTag tag, bool isWritten) {
    if (isWritten) out.byte(tag);
    return isWritten;
  };
  if (tagged(NoteTag::Slide, note.getSlide() != SlideType::None)) out.word32(note.getSlide());
  if (tagged(NoteTag::Accidentals, note.getAccidentals() != 0)) out.byte(note.getAccidentals());
  if (tagged(NoteTag::String, note.getStringNumber() != 0)) out.byte(note.getStringNumber());
  if (tagged(NoteTag::Finger, note.getFinger() != Note::kNoFinger)) out.byte(note.getFinger());
  if (tagged(NoteTag::Velocity, note.getVelocity() != Note::kFullVelocity)) out.byte(note.getVelocity());
  tagged(NoteTag::LetRing, note.hasLetRing());
  tagged(NoteTag::TiedOn, note.getContinued());
  tagged(NoteTag::PalmMute, note.hasPalmMute());
  tagged(NoteTag::Dead, note.isDeadnote());
  tagged(NoteTag::Harmonic, note.isHarmonic());
  out.byte(NoteTag::End);
}

/// A note is stored as it was before its staff was transposed.
void writeNote(FieldWriter& out, const Note& transposed, int transposition) {
  // The work is done on a copy, so the staff keeps its notes. A value of 60 under a transposition
  // of 12 is stored as 48; 2 under 5 gives -3, which is 253 in 8 bits, and 253 + 5 wraps back to
  // 2. Step, octave and accidentals are all taken from the copy.
  Note note(nullptr, transposed);
  // Wraps in 8 bits as the staff's shift does, so that reading the note and shifting it gives it back.
  if (transposition != 0) note.loadFromMidi(static_cast<uint8_t>(transposed.getValue() - transposition));
  out.byte(note.getStep());
  out.byte(note.getOctave());
  out.count<uint8_t>(note.getBendPoints().size(), "bend points");
  for (const auto& [position, amount] : note.getBendPoints()) {
    out.float32(position);
    out.float32(amount);
  }
  writeNoteTags(out, note);
}

void writeBeatTail(FieldWriter& out, const Beat& beat) {
  // A grace chord's slur marks stand only for a linked slur. The reader pairs them again, and a mark
  // that another reader left unlinked would take the end of a slur between other beats.
  const Chord* chord = beat.as<Chord>();
  const bool isGrace = chord && chord->grace;
  const bool slurBegins = beat.slurBegins && (!isGrace || beat.getSlurTo());
  const bool slurEnds = beat.slurEnds && (!isGrace || beat.getSlurFrom());
  out.word32(beat.voice);
  // The reader loops this many times, so the count has to match the lines below: two attached
  // elements, a slur begin and a cadenza make 2 + 1 + 0 + 1 = 4.
  out.count<uint16_t>(beat.getDrawables().size() + slurBegins + slurEnds + beat.cadenza, "marks on a beat");
  if (slurBegins) out.byte(BeatMarker::SlurBegins);
  if (slurEnds) out.byte(BeatMarker::SlurEnds);
  if (beat.cadenza) out.byte(BeatMarker::Cadenza);
  // A grace chord attached here writes its own tail.
  for (const auto& attached : beat.getDrawables()) writeElement(out, *attached);
}

void writeBody(FieldWriter& out, const Chord& chord) {
  writeDuration(out, chord.getDuration());
  out.byte(chord.grace);
  out.byte(chord.tremolo);
  out.count<uint16_t>(chord.getNotes().size(), "notes in a chord");
  for (const auto& note : chord.getNotes()) writeNote(out, *note, chord.transposition);
  writeBeatTail(out, chord);
}

void writeBody(FieldWriter& out, const Rest& rest) {
  // The visibility comes before the duration, whereas a chord starts with its duration.
  out.byte(rest.isVisible());
  writeDuration(out, rest.getDuration());
  writeBeatTail(out, rest);
}

void writeBody(FieldWriter& out, const Bar& bar) {
  out.byte(bar.getBarType());
  // Other bars end after their type. Links to partner bars are not stored.
  if (const auto* repeat = bar.as<StartRepeat>()) out.word32(repeat->times);
  if (const auto* alternative = bar.as<StartAlternative>()) out.word32(alternative->number);
}

void writeBody(FieldWriter& out, const KeyChange& clef) {
  out.byte(clef.getClef());
  out.word32(clef.getTransposition());
}

void writeBody(FieldWriter& out, const KeySignatureChange& key) {
  out.block(key.getKey());
  out.byte(key.isMajor());
}

void writeBody(FieldWriter& out, const TimeChange& time) {
  // Four bytes each, as the reader expects outside the older layout.
  out.word32(time.getNumBeats());
  out.word32(time.getBeatValue());
}

void writeBody(FieldWriter& out, const TempoChange& tempo) {
  out.word32(tempo.getReference());
  out.word32(tempo.getTempo());
}

void writeBody(FieldWriter& out, const Section& section) { out.block(section.text); }

void writeBody(FieldWriter& out, const FretDiagram& diagram) {
  out.block(diagram.getName());
  out.block(diagram.getFretsText());
}

void writeBody(FieldWriter& out, const Lyrics& lyrics) {
  // The number is written even when it is 0, so a text that itself begins with the delimiter is
  // not taken for a verse number.
  out.block(kVerseDelimiter + std::to_string(lyrics.number) + kVerseDelimiter + lyrics.text);
}

void writeBody(FieldWriter& out, const Direction& direction) {
  out.byte(direction.type);
  out.byte(direction.flag);
  out.byte(direction.value);
  out.block(direction.text);
}

void writeBody(FieldWriter& out, const RhythmMark& mark) {
  out.byte(mark.firstPart);
  out.byte(mark.secondPart);
  out.byte(mark.divisor);
  out.word16(mark.unit);
  out.block(mark.firstPattern);
  out.block(mark.secondPattern);
}

}  // namespace

// The kind byte comes first, because the reader chooses its decoder by it. The casts are unchecked
// and rely on whoAmI naming the element's real class.
void writeElement(FieldWriter& out, const Drawable& element) {
  out.byte(element.whoAmI());
  switch (element.whoAmI()) {
    case ElementKind::Bar:
      return writeBody(out, static_cast<const Bar&>(element));
    case ElementKind::Clef:
      return writeBody(out, static_cast<const KeyChange&>(element));
    case ElementKind::KeySignature:
      return writeBody(out, static_cast<const KeySignatureChange&>(element));
    case ElementKind::TimeSignature:
      return writeBody(out, static_cast<const TimeChange&>(element));
    case ElementKind::Tempo:
      return writeBody(out, static_cast<const TempoChange&>(element));
    case ElementKind::Chord:
      return writeBody(out, static_cast<const Chord&>(element));
    case ElementKind::Rest:
      return writeBody(out, static_cast<const Rest&>(element));
    case ElementKind::Section:
      return writeBody(out, static_cast<const Section&>(element));
    case ElementKind::FretDiagram:
      return writeBody(out, static_cast<const FretDiagram&>(element));
    case ElementKind::Lyrics:
      return writeBody(out, static_cast<const Lyrics&>(element));
    case ElementKind::Direction:
      return writeBody(out, static_cast<const Direction&>(element));
    case ElementKind::RhythmMark:
      return writeBody(out, static_cast<const RhythmMark&>(element));
  }
}

}  // namespace marlo::dump
