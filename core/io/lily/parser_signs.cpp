/*
 * Reads the arguments of single signs, such as tempo, key, time, section and rhythm marks, from
 * the scanner and gives the finished element to the score builder, which places it at its current
 * position. Arguments are consumed also while the builder skips, because the text after them must
 * still be read from the right place. Transposition adds no element but sets a value on the staff.
 */
#include <array>

#include "core/base/error.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/lily_names.h"
#include "core/elements/pitches.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/section.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "core/io/lily/parser.h"

namespace marlo {
namespace {

constexpr auto kModesReadAsMajor =
    std::to_array<std::string_view>({"\\major", "\\m_major", "\\default", "\\bayati", "\\dorian"});

}  // namespace

void Parser::tempo() {
  in_.eat_blank();
  if (in_.equal_eat("\\markup")) {
    markup(false, false);
  } else if (in_.equal("\"") || isLetter(in_.peek())) {
    in_.eat_argument();
  }

  const int reference = integer();
  if (reference != kNoNumber) {
    in_.eat_blank();
    in_.eat_all('.');
    require('=', "Expected =");
    const int beats = required_integer("tempo expected int");
    if (reference < 0 || beats < 0) raise_exception("tempo expected int");
    out_.addDrawable(std::make_unique<TempoChange>(reference, beats));
    return;
  }

  // A reference that is a command, such as "\breve = 30", makes no mark.
  const size_t start = in_.cursor();
  // Text alone, such as \tempo "Allegro", ends here and leaves no mark.
  if (!in_.equal_eat('\\')) return;
  in_.get_command();
  in_.eat_blank();
  if (in_.equal_eat('=')) {
    required_integer("tempo expected int");
  } else {
    // No "=" follows, so the command belongs to the music and is given back with its backslash.
    in_.go_back_to(start);
  }
}

void Parser::key() {
  const std::optional<Pitch> tonic = absolute_pitch();
  in_.eat_blank();
  const bool major = !in_.equal_eat("\\minor");
  for (const std::string_view mode : kModesReadAsMajor) {
    if (!major || in_.equal_eat(mode)) break;
  }
  // The mode is read before this test, so it does not stay behind in the text when the key is
  // dropped.
  if (!tonic || out_.skip) return;
  const std::string name = midi_to_lily(tonic->step, 0, static_cast<int8_t>(tonic->accidental));
  out_.addDrawable(std::make_unique<KeySignatureChange>(name, major));
}

void Parser::time() {
  skip_to_digit();
  const int beats = integer();
  // A missing number is kNoNumber, which is negative, so this refuses it too.
  if (beats < 0) raise_exception("Error in \\time");
  require('/', "Expected / in time");
  const int value = required_integer("Expected int after time");
  if (value < 0) raise_exception("Error in \\time");
  out_.addDrawable(std::make_unique<TimeChange>(beats, value));
}

/// Drops the arguments before a fraction, such as the grouping in "\time #'(2 2 3) 7/8".
void Parser::skip_to_digit() {
  for (in_.eat_blank(); !isDigit(in_.peek()); in_.eat_blank()) {
    const size_t before = in_.cursor();
    in_.eat_argument();
    // At the end of the text eat_argument consumes nothing, and without this return the loop would
    // not end.
    if (in_.cursor() == before) return;
  }
}

void Parser::mark() {
  in_.eat_blank();
  if (!in_.equal_eat("\\default")) {
    const int number = in_.eat_int();
    if (number == kNoNumber) return section();
    // The count is that of the letters already used: "\mark 3" sets 2, which gives C, and leaves
    // 3, so a following "\mark \default" gives D. The subtraction is unsigned because the smallest
    // int minus one would overflow.
    out_.mark_count = static_cast<uint8_t>(static_cast<unsigned>(number) - 1);
  }
  out_.addDrawable(std::make_unique<Section>(std::string(1, static_cast<char>('A' + out_.mark_count))));
  ++out_.mark_count;
}

void Parser::section() { out_.addDrawable(std::make_unique<Section>(markup_text())); }

void Parser::rhythm_mark() {
  std::array<std::string, 2> patterns;
  for (std::string& pattern : patterns) {
    in_.eat_blank();
    in_.equal_eat('\\');
    pattern = in_.get_command();
    out_.countText(pattern);
  }
  if (!out_.skip) out_.addDrawable(std::make_unique<RhythmMark>(patterns[0], patterns[1]));
}

void Parser::transposition() {
  // staff() answers null while the builder skips, so the argument is only passed.
  if (out_.skip) {
    in_.eat_argument();
  } else if (const std::optional<Pitch> sounding = absolute_pitch()) {
    out_.staff()->setTranspo(static_cast<uint8_t>(sounding->natural() + sounding->accidental) - kMiddleC);
  }
}

}  // namespace marlo
