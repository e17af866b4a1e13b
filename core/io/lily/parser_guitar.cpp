/*
 * Reads the commands for fretted instruments: mutes, bends, slides, ringing notes, fret diagrams,
 * capo and tunings. Marks go to the last note or chord, or wait in parser state such as
 * pending_bend_ and slide_next_ until a later note or chord is made. Arguments are consumed before
 * skip mode is checked, so that the cursor moves on either way. Tunings in their various spellings
 * meet in set_tuning().
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/base/error.h"
#include "core/base/text.h"
#include "core/base/tunings.h"
#include "core/chords/fret_diagram.h"
#include "core/elements/pitches.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {
namespace {

/// The number that `text` begins with; 0 when there is none.
float leadingFloat(std::string_view text) {
  // from_chars refuses a leading plus. It does accept "inf" and "nan", which the last line turns
  // into 0.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::isfinite(value) ? value : 0;
}

/// Numbers with "-" between them. The first byte of each is its own, so "1--2" is 1 and -2.
std::vector<float> dashedNumbers(std::string_view list) {
  std::vector<float> numbers;
  while (!list.empty()) {
    const size_t end = std::min(list.find('-', 1), list.size());
    numbers.push_back(leadingFloat(list.substr(0, end)));
    // The min matters for the last number, which has no dash after it to remove.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return numbers;
}

/// From "#amounts#times".
BendPoints bendPoints(std::string_view word) {
  std::vector<std::string> lists = split(word, '#');
  // Makes both lists exist even when the word has a single "#". Times are then matched to amounts:
  // "#0-4-0#0-6" gives (0, 0), (4, 6) and (0, 0), and surplus times are dropped.
  lists.resize(3);
  const std::vector<float> amounts = dashedNumbers(lists[1]);
  std::vector<float> times = dashedNumbers(lists[2]);
  times.resize(amounts.size());
  BendPoints points;
  for (size_t index = 0; index < amounts.size(); ++index) points.push_back({amounts[index], times[index]});
  return points;
}

SlideType slideOfNumber(int number) {
  if (number < 3) return SlideType::ToNext;
  return number <= 4 ? SlideType::Into : SlideType::OutOf;
}

struct DiagramText {
  std::string name;
  std::string frets;
};

/// From "name;frets", or from a list of fields in which frets begin with a digit and the name with a capital.
DiagramText diagramText(std::string text) {
  // Open strings become fret 0 before the split, so "C;x32o1o" gives the name "C" and the frets
  // "x32010". The name is changed in the same way.
  std::replace(text.begin(), text.end(), 'o', '0');
  const std::vector<std::string> fields = split(text, ';');
  if (fields.size() == 2) return {fields[0], fields[1]};
  DiagramText diagram;
  for (const std::string& field : fields) {
    if (field.empty()) continue;
    if (isDigit(field.front())) diagram.frets += (diagram.frets.empty() ? "" : ";") + field;
    if (isUpper(field.front())) diagram.name = field;
  }
  return diagram;
}

}  // namespace

void Parser::palm_mute() {
  in_.eat_blank();
  if (!in_.isblock()) {
    // Without a block the mute is for one note, and take_effects() uses it up.
    palm_mute_.next = true;
    return;
  }
  palm_mute_.on = true;
  lilypond_single();
  palm_mute_.on = false;
}

void Parser::laissez_vibrer(const Call& call) {
  // Must come first: note_to_mark() returns null in skip mode, and a null from chord_to_mark()
  // would be reported as a missing note.
  if (out_.skip) return;
  const std::string missing = "laissezVibrer: no last note";
  if (call.after_note) return note_to_mark(missing)->setLetRing();
  if (!chord_to_mark()) raise_exception(missing);
  current_chord_->letRing();
}

void Parser::bend(const Call& call) {
  in_.eat_blank();
  const std::string word = in_.eat_until_blank();
  if (out_.skip || word.find('#') == std::string::npos) return;
  BendPoints points = bendPoints(word);
  budget_.elements.spend(points.size());
  if (call.after_note) {
    // Bends that wait for the same note add up, while the branch below sets the points of the last
    // note directly.
    pending_bend_.insert(pending_bend_.end(), points.begin(), points.end());
  } else {
    note_to_mark("bendAfter: No last note defined")->setBendPoints(std::move(points));
  }
}

void Parser::slide(const Call& call) {
  const SlideType type = slideOfNumber(integer());
  if (out_.skip) return;
  if (call.after_note) {
    pending_slide_ = type;
  } else if (type == SlideType::ToNext) {
    // finish_chord() passes this on with the next chord. With no chord to slide from, nothing is
    // requested.
    slide_next_ |= current_chord_ != nullptr;
  } else if (Chord* chord = chord_to_mark()) {
    chord->slide(type);
  }
}

void Parser::fret_diagram() {
  in_.eat_blank();
  std::string text;
  if (!in_.equal("#") && !in_.equal("\"")) {
    // A name may stand bare before the string, as in C;"x32o1o". The semicolon is put back for
    // diagramText() to split at.
    text = in_.eat_until(';') + ";";
    in_.equal_eat(';');
  }
  text += in_.get_string(true);
  if (out_.skip) return;
  out_.countText(text);
  const DiagramText diagram = diagramText(std::move(text));
  if (diagram.name.empty() && diagram.frets.empty()) return;
  out_.addDrawablePreviousByTick(std::make_unique<FretDiagram>(diagram.name, diagram.frets));
}

void Parser::capo() {
  // A negative fret would wrap to a huge number in the unsigned cast, so it becomes 0.
  const int fret = std::max(0, leading_integer(in_.eat_argument()));
  if (Staff* staff = out_.staff()) staff->setCapo(static_cast<uint32_t>(fret));
}

void Parser::handle_tuning() {
  in_.eat_blank();
  if (in_.equal("\\")) {
    command(false);
  } else if (in_.equal_eat("#bass-tuning")) {
    set_tuning(DEFAULT_BASS_TUNING);
  } else if (in_.equal_eat("#guitar-tuning")) {
    set_tuning(DEFAULT_GUITAR_TUNING);
  } else if (in_.equal_eat("#'(")) {
    // The list form counts from middle C: 4 is the E above it, and -1 the B below.
    set_tuning(tuning_list());
  } else if (in_.equal("<") && !in_.equal("<<")) {
    tuning_chord();
  } else {
    lilypond_single();
  }
}

/// Semitones from middle C, first string first.
std::vector<int> Parser::tuning_list() {
  std::vector<int> tuning;
  for (in_.eat_blank(); !in_.equal_eat(')'); in_.eat_blank()) {
    const size_t before = in_.cursor();
    const int semitones = leading_integer(in_.eat_argument());
    // An argument that consumes nothing would repeat forever, so an unclosed list ends here with
    // the strings read so far.
    if (in_.cursor() == before) break;
    tuning.push_back(kMiddleC + semitones);
  }
  return tuning;
}

/// The open strings as a chord, last string first.
void Parser::tuning_chord() {
  // The chord ends with this function, and the marks after it belong to the note before it.
  const ScopedValue note_before(last_note_);
  const std::unique_ptr<Chord> strings = chord_notes();
  // Skip mode and a chord without notes leave the tuning alone.
  if (!strings) return;
  std::vector<int> tuning;
  // Inserting at the front reverses the chord, so that the first string comes first, as in
  // tuning_list().
  for (const auto& note : strings->getNotes()) tuning.insert(tuning.begin(), note->getValue());
  set_tuning(std::move(tuning));
}

void Parser::set_tuning(std::vector<int> tuning) {
  // Checked before the staff is looked up, so too many strings raise an error even without one.
  if (tuning.size() > limits::kMaxTextStrings) raise_exception("A tuning has too many strings");
  if (Staff* staff = out_.staff()) staff->setTuning(std::move(tuning));
}

}  // namespace marlo
