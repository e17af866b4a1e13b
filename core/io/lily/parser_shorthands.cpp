#include <array>
#include <bit>

#include "core/base/error.h"
#include "core/elements/rest.h"
#include "core/io/lily/parser.h"

namespace marlo {
namespace {

struct Shorthand {
  char sign;
  std::string_view articulation;
};

constexpr auto kShorthands = std::to_array<Shorthand>(
    {{'_', "portato"}, {'^', "marcato"}, {'!', "staccatissimo"}, {'-', "tenuto"}, {'.', "staccato"}});

struct WedgeSign {
  std::string_view sign;
  bool begins;
  std::string_view name;
};

constexpr auto kWedgeSigns = std::to_array<WedgeSign>(
    {{"\\>", true, "diminuendo"}, {"\\<", true, "crescendo"}, {"\\!", false, "endo"}});

/// Eighths have one stroke, and each halving adds one.
uint8_t tremoloStrokes(int value) {
  return value < 8 ? 0 : static_cast<uint8_t>(std::bit_width(static_cast<unsigned>(value)) - 3);
}

}  // namespace

/// Everything that is no note, rest, chord, context or assignment.
bool Parser::command(bool after_note) {
  const NestingLevel level(budget_);
  in_.eat_blank();
  const bool prefixed = in_.eat_one_of("-^_");
  in_.eat_blank();
  if (markup_mode_) {
    if (in_.equal_eat("\\\\")) return true;
    if (!in_.equal("\\")) {
      markup_word(true);
      return true;
    }
  }
  if (sign(after_note) || (prefixed && prefixed_sign()) || mark_sign(after_note, prefixed)) return true;
  if (in_.equal_eat("\\\\")) return true;
  return in_.equal_eat('\\') ? command_word(after_note) : plain_word(after_note, prefixed);
}

/// Reads a word, a string or a scalar, which counts only as the text of a markup.
void Parser::markup_word(bool allow_block) {
  // The string readers leave a quoted list alone, and nothing else would consume its quote.
  const bool quoted_list = in_.equal("'(") || in_.equal("'`");
  if (quoted_list) return in_.advance();
  const std::string word = in_.get_string(allow_block);
  if (markup_mode_) markup_text_ += word;
}

/// The signs that mean the same with and without a prefix.
bool Parser::sign(bool after_note) {
  if (in_.equal_eat('(') || in_.equal_eat("\\(")) {
    slur(&Beat::slurBegins, after_note);
  } else if (in_.equal_eat(')') || in_.equal_eat("\\)")) {
    slur(&Beat::slurEnds, after_note);
  } else if (const char factor = in_.peek(); in_.eat_one_of("*/")) {
    required_integer(std::string("Expected int after ") + factor);
  } else if (in_.equal_eat('~')) {
    tie(after_note);
  } else if (in_.equal_eat('$')) {
    in_.equal_eat('@');
    if (!in_.equal("(") || !in_.eat_block()) in_.get_string(true);
  } else {
    return in_.equal_eat("\\[") || in_.equal_eat("\\]") || in_.equal_eat('[');
  }
  return true;
}

bool Parser::prefixed_sign() {
  for (const Shorthand& shorthand : kShorthands) {
    if (!in_.equal_eat(shorthand.sign)) continue;
    add_direction(DirectionType::Articulation, true, shorthand.articulation);
    return true;
  }
  if (!isDigit(in_.peek())) return in_.equal_eat('+');
  const int finger = in_.eat_int();
  // A rest has no note to take the finger; the note before it keeps its own.
  const bool on_rest = !out_.in_chord && out_.last_beat() && out_.last_beat()->as<Rest>();
  if (Note* note = on_rest ? nullptr : note_to_mark("No lastnote defined for finger"))
    note->setFinger(finger);
  return true;
}

bool Parser::mark_sign(bool after_note, bool prefixed) {
  if (in_.eat_one_of(".?!]|")) return true;
  if (in_.equal("#") || in_.equal("'") || (!prefixed && in_.equal("\""))) {
    markup_word(false);
    return true;
  }
  for (const WedgeSign& wedge : kWedgeSigns) {
    if (!in_.equal_eat(wedge.sign)) continue;
    add_direction(DirectionType::Wedge, wedge.begins, wedge.name);
    return true;
  }
  if (!after_note && !in_.equal(">>") && in_.equal_eat('>')) {
    add_direction(DirectionType::Articulation, true, "accent");
    return true;
  }
  if (in_.equal_eat(':')) {
    tremolo();
    return true;
  }
  return prefixed && in_.eat_one_of("><");
}

bool Parser::plain_word(bool after_note, bool prefixed) {
  const char first = in_.peek();
  if (prefixed && (first == '"' || isLetter(first))) {
    add_text(in_.eat_argument(), after_note);
    return true;
  }
  if (after_note) return false;
  if (const bool bracketed = in_.equal_eat('q'); bracketed || isDigit(first)) {
    repeat_chord(bracketed);
    return true;
  }
  return isLetter(first) && !in_.get_string(false).empty();
}

/// The element after a slur sign is read with it, so that the sign alone is never a branch of "<< >>".
void Parser::slur(bool Beat::*end, bool after_note) {
  Beat* beat = out_.in_chord ? current_chord_ : out_.last_beat();
  if (beat && !out_.skip) beat->*end = true;
  following_element(after_note);
}

void Parser::tie(bool after_note) {
  if (after_note && last_note_ && !out_.skip) {
    last_note_->tieTo(nullptr);
  } else if (Chord* chord = chord_to_mark()) {
    chord->tieTo(nullptr);
  }
}

void Parser::tremolo() {
  if (const int value = integer(); value != kNoNumber) tremolo_ = value;
  if (out_.skip) return;
  Chord* chord = out_.last_beat() ? out_.last_beat()->as<Chord>() : nullptr;
  if (!chord) raise_exception("Cant apply tremolo or not a chord");
  chord->tremolo = tremoloStrokes(tremolo_);
}

/// The last note; null in skip mode. Raises `missing` when there is none.
Note* Parser::note_to_mark(const std::string& missing) {
  if (out_.skip) return nullptr;
  if (!last_note_) raise_exception(missing);
  return last_note_;
}

void Parser::add_direction(DirectionType type, bool flag, std::string_view name, uint8_t value) {
  if (!out_.skip) out_.addDrawablePreviousBeat(std::make_unique<Direction>(type, flag, name, value));
}

void Parser::add_text(std::string_view text, bool after_note) {
  out_.countText(text);
  add_at_beat(std::make_unique<Direction>(DirectionType::Text, true, text), after_note);
}

/// Places an element where the beat that it is written on begins. Inside a chord that is still to come.
void Parser::add_at_beat(std::unique_ptr<Drawable> element, bool after_note) {
  if (after_note) {
    out_.addDrawable(std::move(element));
  } else {
    out_.addDrawablePreviousByTick(std::move(element));
  }
}

}  // namespace marlo
