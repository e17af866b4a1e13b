// A "note" element becomes chords or rests; "backup" and "forward" move to where the next one stands.

#include <algorithm>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/elements/direction.h"
#include "core/elements/lyrics.h"
#include "core/elements/rest.h"
#include "core/import/musicxml/measure_elements.h"
#include "core/import/musicxml/note_record.h"

namespace marlo::musicxml {
namespace {

using Values = std::vector<NoteDuration>;

/// Added to the voice of a chord's note that has to stand on a stem of its own.
constexpr unsigned kSideVoice = 1u << 16;

// Places one record on one staff. build splits the duration into values that can be written, then
// either joins the last chord or puts new rests or chords at the part's position. length_ adds up
// the beats as they are placed, so a builder serves for a single note.
class NoteBuilder {
 public:
  // The chord flag is not enough to join: there must be a chord to join, and both must be grace
  // notes or neither. The part's position has already passed that chord, so a member starts from
  // the stored one. joins_ is declared before start_ because start_ depends on it.
  NoteBuilder(ScoreTree& part, StaffTree& tree, const NoteRecord& record)
      : part_(part),
        tree_(tree),
        record_(record),
        joins_(record.chordMember && !part.lastChord.pieces.empty() &&
               part.lastChord.pieces.front()->grace == record.grace),
        start_(joins_ ? part.lastChord.position : part.position.now()) {}

  void build() {
    for (const Syllable& syllable : record_.lyrics) {
      tree_.addDrawable(std::make_unique<Lyrics>(std::string(syllable.text), syllable.verse), start_);
    }
    // Asked for just when there is a duration, since divisionsInForce warns when the part has
    // given none.
    const int divisions = record_.duration ? part_.divisionsInForce() : 0;
    // A grace note without a duration still needs one value, or addChords would have nothing to
    // make.
    const Values values = record_.duration ? get_real_duration(*record_.duration, divisions, record_.tuplet)
                                           : Values{NoteDuration(8, 0)};
    part_.elements.spend(values.size());
    // These return before the position moves, so a rest inside a chord or a grace rest takes no
    // time.
    if (values.empty() || (record_.rest && (record_.grace || joins_))) return;
    // A chord member sounds together with the chord before it, so it too must leave the position
    // alone.
    if (joins_) return join(values);

    const auto voice = static_cast<unsigned>(record_.voice);
    if (record_.rest) {
      addRests(values, voice);
    } else {
      part_.lastChord = {addChords(values, voice), start_};
      fill(part_.lastChord.pieces);
      linkSlurs(*part_.lastChord.pieces.front());
    }
    // Both lengths go in, the one the music has and the one the file counts. With 2 divisions a
    // duration of 3 counts as 3/8 of a whole note. A note that is not a grace note has a duration
    // here, because parse_note checked it.
    if (!record_.grace) part_.position.pass(length_, Length(*record_.duration, int64_t{4} * divisions));
  }

 private:
  /// A member shares the chord's stem and so its length, unless the two are split in different ways.
  void join(const Values& values) {
    const std::vector<Chord*>& pieces = part_.lastChord.pieces;
    const auto sameValue = [](const NoteDuration& value, const Chord* piece) {
      return value == piece->getDuration();
    };
    // Two single values share even when they differ, and the member then takes the chord's length.
    // Otherwise the pieces must match one by one.
    const bool shares = record_.grace || (values.size() == 1 && pieces.size() == 1) ||
                        std::equal(values.begin(), values.end(), pieces.begin(), pieces.end(), sameValue);
    // lastChord is left as it is, so the next member is again compared with the main chord. A side
    // chord of voice 1 gets voice 65537 and starts at the same place.
    fill(shares ? pieces : addChords(values, static_cast<unsigned>(record_.voice) + kSideVoice));
  }

  template <typename Kind>
  Kind* place(std::unique_ptr<Kind> beat) {
    // Taken before length_ grows, so each beat starts where the one before it ended.
    const double position = start_ + length_;
    length_ += beat->getTicks();
    return tree_.addDrawable(std::move(beat), position);
  }

  void addRests(const Values& values, unsigned voice) {
    for (const NoteDuration& value : values) place(std::make_unique<Rest>(value, true))->voice = voice;
  }

  std::vector<Chord*> addChords(const Values& values, unsigned voice) {
    std::vector<Chord*> chords;
    for (const NoteDuration& value : values) {
      auto chord = std::make_unique<Chord>(value);
      chord->voice = voice;
      chord->grace = record_.grace;
      // A grace note is struck once, however its length is written.
      if (record_.grace) return {tree_.graces.emplace_back(std::move(chord)).get()};
      // The first chord takes all waiting grace notes, and clearing the list keeps the emptied
      // pointers from the tied pieces after it. Rests do not take them, so they wait on.
      for (auto& grace : tree_.graces) chord->addDrawable(std::move(grace));
      tree_.graces.clear();
      chords.push_back(place(std::move(chord)));
    }
    return chords;
  }

  /// A chord has room for one slur on either side; further ones just end.
  void linkSlurs(Chord& chord) {
    // Stops come before starts, so a chord can end slur 1 and begin a new slur 1. extract frees
    // the number even when no slur can be drawn.
    for (const int number : record_.slurStops) {
      const auto open = tree_.openSlurs.extract(number);
      if (open && !open.mapped()->getSlurTo() && !chord.getSlurFrom()) open.mapped()->slurTo(&chord);
    }
    // While a number is still open, try_emplace keeps the chord that opened it first.
    for (const int number : record_.slurStarts) tree_.openSlurs.try_emplace(number, &chord);
  }

  void fill(const std::vector<Chord*>& pieces) {
    for (Chord* chord : pieces) {
      addMarks(*chord);
      Note& note = addNote(*chord);
      // The pieces of a split note are tied to each other whatever the file says, and the last one
      // follows the file. Three pieces without a tie start get two ties.
      if (record_.tieStart || chord != pieces.back()) note.tieTo(nullptr);
      if (record_.glissandoStart) chord->slide(SlideType::ToNext);
    }
  }

  void addMarks(Chord& chord) {
    const auto attach = [&](DirectionType type, std::string_view name) {
      part_.elements.spend(1 + name.size() / sizeof(Direction));  // A long name weighs as many marks.
      chord.addDrawable(std::make_unique<Direction>(type, true, name));
    };
    for (const std::string_view name : record_.articulations) attach(DirectionType::Articulation, name);
    for (const std::string_view name : record_.techniques) attach(DirectionType::Technique, name);
    for (const std::string_view name : record_.ornaments) attach(DirectionType::Ornament, name);
    if (!record_.dynamics.empty()) attach(DirectionType::Dynamic, record_.dynamics);
    if (record_.arpeggio) attach(DirectionType::Arpeggio, "normal");
    if (record_.tremolo > 0) chord.tremolo = truncated<uint8_t>(record_.tremolo);
  }

  Note& addNote(Chord& chord) {
    if (chord.getNotes().size() >= limits::kMaxElementsPerTick)
      raise_exception("Too many notes in one chord");
    const int interval = record_.unpitched ? 0 : tree_.transposition;
    // The sum is made in doubles, where two extreme integers cannot overflow. The pitch is there,
    // since parse_note lets a note without one through just as a rest.
    const int midi = truncated(1.0 * record_.pitch->midi + interval);
    Note& note = chord.addNote(std::make_unique<Note>(&chord));
    // The written accidental says nothing of a note that has moved to another step.
    const bool flat = interval % 12 == 0 ? record_.pitch->flat : tree_.flatKey;
    // A shift of -12 leaves remainder 0 and keeps the written flat, while a shift of -2 goes by
    // the key.
    flat ? note.loadFromMidiBemol(midi) : note.loadFromMidi(midi);
    if (note.getValue() != midi) MARLO_WARNING("ERROR TO MIDI");
    note.setVelocity(record_.velocity);
    if (record_.finger >= 0) note.setFinger(record_.finger);
    if (record_.string > 0) note.setString(record_.string);
    return note;
  }

  ScoreTree& part_;
  StaffTree& tree_;
  const NoteRecord& record_;
  const bool joins_;
  const double start_;
  /// Of the beats placed so far.
  double length_ = 0;
};

void jump(ScoreTree& part, Node element, int sign) {
  const int duration = get_inner_int_field(element.child("duration"));
  // A negative duration would turn a backup into a forward, so it is ignored like 0.
  if (duration <= 0 || part.staves.empty()) return;
  // A backup of 8 at 2 divisions goes 8/8, one whole note, back.
  part.position.jump(Length(sign * duration, int64_t{4} * part.divisionsInForce()));
}

}  // namespace

// The first pass and parse_note both ask here, so they agree on the staff. A note that names none
// belongs to staff 1.
int staffOfNote(Node note) {
  const Node staff = note.child("staff");
  return staff ? get_inner_int_field(staff) : 1;
}

void parse_note(ScoreTree& part, Node note, const Instruments& instruments) {
  const NoteRecord record(note, instruments);
  const bool hasLength = record.duration || record.grace;
  // A note that fails this test is passed over without moving the position.
  if (hasLength && (record.rest || record.pitch)) {
    return NoteBuilder(part, part.get_staff_tree(staffOfNote(note)), record).build();
  }
  if (!hasLength) MARLO_WARNING("NO DURATION DEFINED");
  if (!record.pitch) MARLO_WARNING("NO MIDI CODE DEFINED");
}

void parse_backup(ScoreTree& part, Node backup) { jump(part, backup, -1); }

void parse_forward(ScoreTree& part, Node forward) { jump(part, forward, 1); }

}  // namespace marlo::musicxml
