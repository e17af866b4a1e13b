/*
 * Reads written lengths into current_duration_, the value that later notes without a length take
 * over. duration() tries a number, a long value's name and a Scheme expression in turn, and its
 * result tells a value, nothing written and nonsense apart. tuplet_ holds the product of the open
 * ratios and goes into the lengths read; scaled_music() changes it for one element. skip_command()
 * and partial() borrow the value in force and put it back.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "core/base/error.h"
#include "core/elements/rest.h"
#include "core/io/lily/exact_length.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {
namespace {

struct LongValue {
  std::string_view command;
  int wholeNotes;
};

constexpr auto kLongValues = std::to_array<LongValue>({{"\\breve", 2}, {"\\longa", 4}, {"\\maxima", 8}});

constexpr int kMostDotsBeforeSlur = 4;
constexpr int kMostDotsThatScale = 3;

}  // namespace

/// Reads a duration, if one is written, into the note value in force.
Parser::Written Parser::duration() {
  const size_t start = in_.cursor();
  // Forced and cautionary accidentals.
  while (in_.eat_one_of("!?")) continue;
  in_.eat_blank();
  if (const int base = in_.eat_unsigned_int(); base != kNoNumber) {
    if (base < 0) raise_exception("Weird duration");
    return written_value(base, 1);
  }
  for (const LongValue& value : kLongValues) {
    // A long value is a whole note with a multiplier: "\breve." is base 1 with one dot, times 2,
    // or three whole notes.
    if (in_.equal_eat(value.command)) return written_value(1, value.wholeNotes);
  }
  if (func(true)) return dots_after_function();
  // func(true) also consumes a "#(...)" that is no duration; going back leaves it, and any "!" or
  // "?" before it, to the next reader.
  in_.go_back_to(start);
  return Written::Nothing;
}

void Parser::beat_duration() {
  if (duration() == Written::Nonsense && !out_.skip) raise_exception("Weird duration");
}

int Parser::dots() {
  in_.eat_blank();
  const int count = in_.eat_all('.');
  // Five or more dots right before a slur sign are consumed but count as none; four still count as
  // four.
  return count > kMostDotsBeforeSlur && (in_.equal("(") || in_.equal("\\(")) ? 0 : count;
}

/// The dots and the factors after a base.
Parser::Written Parser::written_value(int base, int multiplier) {
  const int dot_count = dots();
  in_.eat_blank();
  LengthFactor factor{multiplier, 1};
  const bool starred = length_factors(factor);

  if (!is_note_value(base, dot_count) || !factor.countable) return Written::Nonsense;
  NoteDuration value(static_cast<uint16_t>(base), static_cast<uint8_t>(dot_count));
  value.setTimes(tuplet_);
  const bool scaled = starred || factor.numerator != 1 || factor.denominator != 1;
  if (scaled && !scale_written_length(value, factor.numerator, factor.denominator)) return Written::Nonsense;
  // Set last, so that a nonsense length leaves the value in force as it was.
  current_duration_ = value;
  return Written::Value;
}

/// Multiplies `factor` by what follows a length: "*n" or "*n/m", as many as are written, or a "/m" alone.
/// Whether a "*" was read.
bool Parser::length_factors(LengthFactor& factor) {
  // For "*2/3*5" the passes give 2/3, then 10/3, and the third finds no star and gives back the
  // blanks it skipped. A lone "/2" ends the first pass as 1/2.
  for (bool starred = false;; starred = true) {
    const size_t before = in_.cursor();
    if (starred) in_.eat_blank();
    const bool star = in_.equal_eat('*');
    if (starred && !star) {
      in_.go_back_to(before);
      return true;
    }
    const int64_t times = star ? required_integer("Expected int after * (duration)") : 1;
    in_.eat_blank();
    const int64_t divisor = in_.equal_eat('/') ? required_integer("Expected int after / (duration)") : 1;
    factor.multiply(times, divisor);
    if (!star) return false;
  }
}

/// Dots after a Scheme duration lengthen the value that it gave.
Parser::Written Parser::dots_after_function() {
  const int count = dots();
  // In skip mode func() does not store its duration, so dots applied here would lengthen an older
  // value.
  if (count == 0 || out_.skip) return Written::Value;
  NoteDuration& value = current_duration_;
  if (!is_note_value(value.getBase(), count)) return Written::Nonsense;
  if (count <= kMostDotsThatScale) {
    const unsigned halvings = 1u << count;
    // One dot makes the length 3/2, two 7/4, three 15/8. The resolution grows by the same power of
    // two, in 64 bits so that the limit check sees the full product.
    const uint64_t resolution = uint64_t{value.getMinResolution()} * halvings;
    if (resolution > limits::kMaxTick) return Written::Nonsense;
    value.setExactLength(value.getTicks(1) * (2 * halvings - 1) / halvings,
                         static_cast<unsigned>(resolution));
  }
  value.setDots(static_cast<uint8_t>(count));
  return Written::Value;
}

/// "\times 2/3" and "\tuplet 3/2" say the same.
void Parser::tuplet(const Call& call) {
  const bool inverted = call.word == "tuplet";
  if (!inverted) skip_to_digit();
  const int first = integer();
  if (first < 0) raise_exception("Error in \\" + call.word);
  require('/', "Expected / in " + call.word);
  const int second = required_integer("Expected int after fraction " + call.word);
  // A group length, as in "\tuplet 3/2 4", is read past and not used.
  if (inverted) integer();

  if (second < 0) raise_exception("Error in \\" + call.word);
  scaled_music(inverted ? second : first, inverted ? first : second, call);
}

/// Scales the lengths of its music as "\times" does. The ratio may also be a Scheme pair.
void Parser::scale_durations(const Call& call) {
  std::pair<int, int> ratio;
  in_.eat_blank();
  if (!in_.eat_ratio(ratio)) raise_exception("Excepted ratio after scaleDurations");
  if (ratio.first <= 0 || ratio.second <= 0) raise_exception("Error in \\" + call.word);
  scaled_music(ratio.first, ratio.second, call);
}

/// Reads one element with its lengths multiplied by numerator / denominator, within the open tuplets.
void Parser::scaled_music(int64_t numerator, int64_t denominator, const Call& call) {
  // Nested ratios multiply without being reduced: 2/3 inside 2/3 is 4/9. The limit applies to
  // these raw products.
  numerator *= std::max<int>(tuplet_.numerator, 1);
  denominator *= std::max<int>(tuplet_.denominator, 1);
  if (std::max(numerator, denominator) > std::numeric_limits<uint16_t>::max()) {
    raise_exception("Error in \\" + call.word);
  }
  {
    const ScopedValue inside(tuplet_, {static_cast<uint16_t>(numerator), static_cast<uint16_t>(denominator)});
    current_duration_.setTimes(tuplet_);
    lilypond_single();
  }
  // tuplet_ is the outer ratio again here. Without this step, a following note that has no length
  // would keep the inner one.
  current_duration_.setTimes(tuplet_);
}

void Parser::skip_command() {
  const ScopedValue kept(current_duration_);
  beat_duration();
  if (!grace_) out_.addDrawable(std::make_unique<Rest>(current_duration_, false));
}

void Parser::partial() {
  const ScopedValue kept(current_duration_);
  beat_duration();
  // The measure ends one such length after the current position: "\partial 4" closes it after a
  // quarter.
  out_.addDrawableAt(std::make_unique<EndMesure>(), out_.position + current_duration_.getTicks(1));
}

}  // namespace marlo
