/*
 * Reads a Guitar Pro 4 file from front to back into model. Only the order of the bytes tells the
 * fields apart, so each reader must consume its part exactly, dropped values included, or all that
 * follows is misread. The header comes first, then the two counts, the measures, the tracks and a
 * list of beats for each measure and track. Flag bytes say which optional fields follow. Bytes
 * left over at the end fail the load, which reveals a reading that lost its place.
 */
#include "core/import/gp4/gp4_input.h"

#include <utility>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"

namespace marlo {
namespace {

constexpr int kLyricLines = 5;
constexpr int kChannelTableSize = 64 * 12 + 3;
constexpr size_t kTrackNameSize = 40;
constexpr uint8_t kSeventhString = 0x01;
constexpr int kEmptyStatus = 0;
constexpr int kRestStatus = 2;

enum MeasureFlag : uint8_t {
  kNumerator = 0x01,
  kDenominator = 0x02,
  kBeginRepeat = 0x04,
  kEndRepeat = 0x08,
  kAlternateEnding = 0x10,
  kMarker = 0x20,
  kKeySignature = 0x40,
  kDoubleBar = 0x80,
};

enum BeatFlag : uint8_t {
  kChordDiagram = 0x02,
  kText = 0x04,
  kBeatEffects = 0x08,
  kMixChange = 0x10,
  kTuplet = 0x20,
  kStatus = 0x40,
};

enum NoteFlag : uint8_t {
  kOwnDuration = 0x01,
  kNoteEffects = 0x08,
  kDynamic = 0x10,
  kFret = 0x20,
  kFingering = 0x80
};
enum FirstEffectFlag : uint8_t { kBend = 0x01, kGrace = 0x10 };
enum SecondEffectFlag : uint8_t { kTremoloPicking = 0x04, kSlide = 0x08, kHarmonic = 0x10, kTrill = 0x20 };

}  // namespace

void Gp4Input::load_from_content(const std::string& content) {
  const LogRepeats repeats;
  // The size is checked before init_content copies the content.
  refuse_larger_file(content, limits::kMaxGp4Bytes, "Guitar Pro");
  init_content(content);
  // Model and count start afresh, so one object can load several contents in turn.
  model = {};
  elements_ = 0;
  readVersion();
  readInfo();
  readLyrics();
  readOtherInfo();
  readBody();
  // Only some programs end the file with one more int.
  if (remaining() > 0) readInt();
  if (remaining() > 0) fail(std::to_string(position()) + " / " + std::to_string(content.size()));
  MARLO_INFO("PARFAIT....");
  model.toString();
}

void Gp4Input::readInfo() {
  for (std::string* field : {&model.title, &model.subtitle, &model.interpret, &model.album, &model.author,
                             &model.copyright, &model.writer, &model.instructional}) {
    *field = readStringInteger();
  }
  for (int count = readInt(); count > 0; --count) model.comments.push_back(readStringInteger());
  model.triplet = readBool();
}

void Gp4Input::readLyrics() {
  readInt();  // The track that they belong to.
  for (int line = 0; line < kLyricLines; ++line) {
    readInt();  // The bar at which the line starts.
    // The length comes from the file; skip fails if it is negative or runs past the end.
    skip(readInt());
  }
}

void Gp4Input::readOtherInfo() {
  model.tempo = readInt();
  model.key = readByte();
  model.octave = readByte();
  skip(kChannelTableSize);
}

void Gp4Input::readBody() {
  const int measureCount = readInt();
  MARLO_INFO("numberOfMeasures : " + std::to_string(measureCount));
  const int trackCount = readInt();
  MARLO_INFO("numberOfTracks : " + std::to_string(trackCount));
  // cmp_greater compares the true values, so a negative count is not taken for a huge one. It
  // passes here and its loop below makes no turn.
  if (std::cmp_greater(measureCount, limits::kMaxBars)) fail("too many measures");
  if (std::cmp_greater(trackCount, limits::kMaxImportedTracks)) fail("too many tracks");
  // Each track ends each measure with a bar.
  if (measureCount > 0 && trackCount > 0)
    count(static_cast<uint64_t>(measureCount) * static_cast<uint64_t>(trackCount));

  for (int measure = 0; measure < measureCount; ++measure)
    model.measures.emplace_back(readMeasure()).number = measure;
  for (int track = 0; track < trackCount; ++track) model.tracks.emplace_back(readTrack()).number = track;
  for (const GPMeasure& measure : model.measures) {
    for (const GPTrack& track : model.tracks) {
      // The file gives no numbers with the beats, so the pair takes them from the loops: with 2
      // tracks, the fifth pair is measure 2, track 0.
      GPMeasureTrackPair& pair = model.pairs.emplace_back(readMeasureTrackPair());
      pair.measure = measure.number;
      pair.track = track.number;
    }
  }
}

GPMeasure Gp4Input::readMeasure() {
  GPMeasure measure;
  const uint8_t flags = readFlags();
  // The optional fields follow in this order, and one whose flag is clear stays unset.
  if (flags & kNumerator) measure.numerator = readByte();
  if (flags & kDenominator) measure.denominator = readByte();
  measure.beginRepeat = flags & kBeginRepeat;
  if (flags & kEndRepeat) measure.numberRepeat = readByte();
  if (flags & kAlternateEnding) measure.numberOfAlternateEnding = readByte();
  // Reading on would take the marker's bytes for the key signature.
  if (flags & kMarker) fail("readMarker");
  if (flags & kKeySignature) {
    measure.keySignatureKey = readByte();
    measure.keySignatureType = readByte();
  }
  measure.doubleBar = flags & kDoubleBar;
  return measure;
}

GPTrack Gp4Input::readTrack() {
  GPTrack track;
  readFlags();
  track.name = readStringWithDefinedSize(kTrackNameSize);
  track.stringNumber = readInt();
  // All seven pitches are in the file, whatever stringNumber says.
  for (int& pitch : track.tuning) pitch = readInt();
  for (int* field : {&track.port, &track.channel, &track.channelE, &track.fretNumber, &track.capoHeight}) {
    *field = readInt();
  }
  readColor();
  return track;
}

GPMeasureTrackPair Gp4Input::readMeasureTrackPair() {
  GPMeasureTrackPair pair;
  const int beats = readInt();
  // Counted before the loop, so that an excessive number fails before any beat is stored. A
  // negative number gives no beats.
  if (beats > 0) count(beats);
  for (int beat = 0; beat < beats; ++beat) pair.beats.push_back(readBeat());
  return pair;
}

GPBeat Gp4Input::readBeat() {
  GPBeat beat;
  const uint8_t flags = readFlags();
  if (flags & kStatus) {
    const int status = readByte();
    // A status of 0 marks the beat empty and 2 a rest; any other value sets neither.
    beat.empty = status == kEmptyStatus;
    beat.rest = status == kRestStatus;
  }
  beat.duration = readByte();
  // getScores shifts by duration + 2, so this range keeps its shift between 0 and 6.
  if (beat.duration < GPBeat::kWhole || beat.duration > GPBeat::kSixtyFourth) fail("duration out of range");
  if (flags & kTuplet) beat.tuplet = readInt();
  if (flags & kChordDiagram) fail("readChordDiagrams");
  if (flags & kText) beat.text = readStringInteger();
  if (flags & kBeatEffects) fail("readBeatEffects");
  if (flags & kMixChange) fail("readMixChange");

  const uint8_t strings = readFlags();
  if (strings & kSeventhString) fail("note on a seventh string");
  for (int string = GPNote::kFirstString; string >= 1; --string) {
    // Bit 6 is the highest string and bit 1 the sixth, and the notes follow in that order: 0x48
    // has bits 6 and 3, so the note of string 6 is read before that of string 3.
    if (strings & (1 << string)) {
      count(1);
      beat.notes.emplace_back(readNote()).string = string;
    }
  }
  return beat;
}

GPNote Gp4Input::readNote() {
  GPNote note;
  const uint8_t flags = readFlags();
  // getScores calls get on the fret of every note, which throws when it is unset.
  if (!(flags & kFret)) fail("note without a fret");
  skip(1);  // Plain, tied or dead.
  if (flags & kOwnDuration) {
    note.duration = readByte();
    note.tuplet = readByte();
  }
  if (flags & kDynamic) skip(1);
  note.fretNumber = readByte();
  // readByte is signed, so a byte of 200 arrives as -56 and is refused.
  if (note.fretNumber.get() < 0) fail("fret out of range");
  if (flags & kFingering) skip(2);
  if (flags & kNoteEffects) readNoteEffects();
  return note;
}

void Gp4Input::readNoteEffects() {
  // Both flag bytes stand before the data of the effects, so they are read together.
  const uint8_t first = readFlags();
  const uint8_t second = readFlags();
  if (first & kBend) fail("readBend");
  if (first & kGrace) fail("readGrace");
  if (second & kTremoloPicking) fail("readTremoloPicking");
  if (second & kSlide) skip(1);
  if (second & kHarmonic) skip(1);
  if (second & kTrill) skip(2);
}

void Gp4Input::count(uint64_t elements) {
  // elements_ never exceeds the limit, so the subtraction cannot wrap, while a sum with a very
  // large argument could.
  if (elements > limits::kMaxGpElements - elements_) fail("too many beats, notes and bars");
  elements_ += static_cast<size_t>(elements);
}

}  // namespace marlo
