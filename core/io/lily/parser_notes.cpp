#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/elements/pitches.h"
#include "core/elements/rest.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {
namespace {

constexpr int kTritone = 6;
constexpr size_t kExcerptBytes = 40;

/// A letter, or an underscore between letters, goes on with a word: neither "clef" nor "d_a" is a note.
bool wordGoesOn(Scanner& in, size_t ahead = 0) {
  return isLetter(in.peek(ahead)) || (in.peek(ahead) == '_' && isLetter(in.peek(ahead + 1)));
}

}  // namespace

int Parser::Pitch::natural() const { return kSemitoneOfStep[static_cast<size_t>(step)] + 12 * octave; }

/// A note name with its accidentals, octave marks and octave check.
std::optional<Parser::Pitch> Parser::pitch() {
  in_.eat_blank();
  const size_t start = in_.cursor();
  Pitch pitch;
  if (!internal_base(in_, language_, pitch.step, pitch.accidental)) return std::nullopt;
  while (internal_accidental(in_, language_, pitch.accidental)) continue;
  if (wordGoesOn(in_)) {
    in_.go_back_to(start);
    return std::nullopt;
  }
  // Blanks and comments may stand between the name and its octave marks.
  const size_t after_name = in_.cursor();
  in_.eat_blank();
  if (!in_.equal("'") && !in_.equal(",")) in_.go_back_to(after_name);

  pitch.octave = kUnmarkedOctave;
  if (relative_ && previous_note_) {
    pitch.octave = previous_note_->octave;
    const int leap = pitch.natural() - previous_note_->natural();
    if (leap > kTritone) --pitch.octave;
    if (leap < -kTritone) ++pitch.octave;
  }
  pitch.octave -= in_.eat_all(',');
  // As far as it goes, so that relative music comes back from a pitch that cannot be played.
  pitch.octave =
      std::clamp(pitch.octave + in_.eat_all('\''), -limits::kMaxTextOctaves, limits::kMaxTextOctaves);
  if (in_.equal_eat('=')) {
    in_.eat_all('\'');
    in_.eat_all(',');
  }
  return pitch;
}

/// The pitch that a command takes. No note is made of it, so no mark can refer to it later.
std::optional<Parser::Pitch> Parser::absolute_pitch() {
  const ScopedValue absolute(relative_, false);
  const std::optional<Pitch> result = pitch();
  if (result) duration();
  return result;
}

/// Reads a note into `chord`, which is null in skip mode.
bool Parser::internal_note(Chord* chord, bool single) {
  const std::optional<Pitch> written = pitch();
  if (!written) return false;
  in_.eat_blank();
  beat_duration();

  Note* note = nullptr;
  if (chord) {
    if (chord->getNotes().size() >= limits::kMaxTextChordNotes) raise_exception("A chord has too many notes");
    budget_.elements.spend(1);
    note = last_note_ = &chord->addNote(std::make_unique<Note>(written->step, chord));
    set_pitch(*note, *written);
  }
  take_effects(note);
  if (!single) {
    const ScopedValue held(slide_next_);
    marks_in_chord();
  }
  if (relative_ && (chord || dropped_notes_move_octaves_)) previous_note_ = written;
  return true;
}

/// As written where the note can hold it. Otherwise the note takes the MIDI number alone, which keeps a
/// pitch beyond MIDI's range beyond it.
void Parser::set_pitch(Note& note, const Pitch& written) {
  const bool fits = written.octave >= 0 && written.octave <= std::numeric_limits<uint8_t>::max() &&
                    written.accidental >= std::numeric_limits<int8_t>::min() &&
                    written.accidental <= std::numeric_limits<int8_t>::max();
  const int midi = written.natural() + written.accidental;
  if (fits && midi >= std::numeric_limits<int8_t>::min() && midi <= std::numeric_limits<uint8_t>::max()) {
    note.setAccidentals(written.accidental);
    note.setOctave(written.octave);
  } else {
    note.loadFromMidi(midi);
  }
}

/// A skipped note uses up the one-shot effects too.
void Parser::take_effects(Note* note) {
  const bool dead = dead_note_.take();
  const bool harmonic = harmonic_.take();
  const bool palm_mute = palm_mute_.take();
  const SlideType slide = std::exchange(pending_slide_, SlideType::None);
  if (!note) return;
  note->setDeadnote(dead);
  note->setHarmonic(harmonic);
  note->setPalmMute(palm_mute);
  note->slide(slide);
  note->setLetRing(let_ring_.take());
  note->setBendPoints(std::exchange(pending_bend_, {}));
}

void Parser::marks_in_chord() {
  size_t before = 0;
  do {
    before = in_.cursor();
  } while (command(true) && in_.cursor() > before);
}

bool Parser::note() {
  // Most elements are no note, so look before making a chord.
  const size_t start = in_.cursor();
  int step = 0;
  int accidental = 0;
  if (!internal_base(in_, language_, step, accidental)) return false;
  in_.go_back_to(start);

  auto chord = out_.skip ? nullptr : std::make_unique<Chord>();
  Note* const note_before = last_note_;
  if (!internal_note(chord.get(), true)) return false;
  in_.eat_blank();
  beat_duration();
  if (rest_follows()) {
    // The pitch only places the rest on the staff.
    last_note_ = note_before;
    add_rest(true);
  } else if (chord) {
    finish_chord(std::move(chord));
  }
  return true;
}

/// Consumes the "\rest" that makes the note before it a rest.
bool Parser::rest_follows() {
  const size_t before = in_.cursor();
  in_.eat_blank();
  if (in_.equal_eat('\\') && in_.get_command() == "rest") return true;
  in_.go_back_to(before);
  return false;
}

bool Parser::chord() {
  if (!in_.equal("<")) return false;
  if (auto chord = chord_notes()) {
    Chord* const written = chord.get();
    finish_chord(std::move(chord));
    written_chord_ = written;
  }
  return true;
}

/// Reads from "<" to the duration after ">". Null in skip mode, and for a chord without notes.
std::unique_ptr<Chord> Parser::chord_notes() {
  in_.advance();
  marks_in_chord();
  auto chord = out_.skip ? nullptr : std::make_unique<Chord>();
  const ScopedValue being_read(current_chord_, chord ? chord.get() : current_chord_);
  {
    const ScopedValue inside(out_.in_chord, true);
    if (internal_note(chord.get(), false)) {
      // The next chord is relative to the first note of this one.
      const ScopedValue first_note(previous_note_);
      while (internal_note(chord.get(), false)) continue;
    }
  }
  if (!in_.equal_eat('>')) {
    const size_t from = in_.cursor() - std::min(in_.cursor(), kExcerptBytes / 2);
    MARLO_WARNING("Error while parsing chord:0 " + in_.text().slice(from, kExcerptBytes));
  }
  beat_duration();
  return chord && !chord->getNotes().empty() ? std::move(chord) : nullptr;
}

void Parser::finish_chord(std::unique_ptr<Chord> chord) {
  chord->setDuration(current_duration_);
  chord->grace = grace_;
  if (std::exchange(hammer_next_, false)) {
    chord->slurBegins = hammer_open_ = true;
  } else if (std::exchange(hammer_open_, false)) {
    chord->slurEnds = true;
  }
  current_chord_ = chord.get();
  out_.addChord(std::move(chord), std::exchange(slide_next_, false));
}

/// A "q" strikes the last chord written in brackets again, and a duration on its own the last chord or note.
void Parser::repeat_chord(bool bracketed) {
  if (duration() == Written::Nonsense) return;
  if (bracketed) {
    // Without a chord in brackets, "q" only takes its time.
    if (!written_chord_) return add_rest(false);
    current_chord_ = written_chord_;
  }
  if (!chord_to_mark()) return;
  std::unique_ptr<Chord> copy = current_chord_->repeated();
  copy->grace = grace_;
  copy->setDuration(current_duration_);
  current_chord_ = copy.get();
  out_.addChord(std::move(copy), false);
}

/// The last chord, for a step that goes over all its notes; null in skip mode and when there is none.
Chord* Parser::chord_to_mark() {
  if (out_.skip || !current_chord_) return nullptr;
  budget_.elements.spend(current_chord_->getNotes().size());
  return current_chord_;
}

bool Parser::rest() {
  const char letter = in_.peek();
  if ((letter != 'r' && letter != 'R' && letter != 's') || wordGoesOn(in_, 1)) return false;
  in_.advance();
  beat_duration();
  add_rest(letter != 's');
  return true;
}

/// A rest of the value in force. An invisible one only moves the position on.
void Parser::add_rest(bool visible) {
  if (!out_.skip && !grace_) out_.addDrawable(std::make_unique<Rest>(current_duration_, visible));
}

}  // namespace marlo
