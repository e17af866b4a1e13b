/*
 * Moves one cursor over the source text and turns what stands there into words, numbers, strings
 * and passed blocks. The readers look through peek(), which gives 0 beyond the end, so tests for a
 * digit or a sign fail there. Where a reader must look further before it decides, it saves the
 * position and can go back; what go_back_to rereads is charged to the budget.
 */
#include "core/io/lily/scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/base/error.h"

namespace marlo {
namespace {

struct Brackets {
  std::string_view opener;
  std::string_view closer;
};

constexpr auto kBrackets = std::to_array<Brackets>({{"{", "}"}, {"#{", "#}"}, {"<<", ">>"}, {"(", ")"}});

constexpr int kLargestLeadingInteger = 1'000'000;

}  // namespace

int leading_integer(std::string_view text) {
  const int sign = text.starts_with('-') ? -1 : 1;
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  for (const char c : text) {
    if (!isDigit(c)) break;
    // Capped at each digit, so the next step reaches at most 10,000,009 and cannot overflow an
    // int; "12345678" gives 1,000,000.
    value = std::min(value * 10 + (c - '0'), kLargestLeadingInteger);
  }
  return sign * value;
}

Scanner::Scanner(std::string text, ReadingBudget& budget, std::function<void()> readScheme)
    : budget_(budget), text_(std::move(text), budget), readScheme_(std::move(readScheme)) {}

void Scanner::load() {
  if (save_points_.empty()) raise_exception("Cannot load");
  go_back_to(save_points_.back());
  save_points_.pop_back();
}

void Scanner::unload() {
  if (save_points_.empty()) raise_exception("Cannot unload");
  save_points_.pop_back();
}

void Scanner::go_back_to(size_t earlier) {
  // The target must not lie beyond the cursor: the difference is unsigned and would wrap to a huge
  // cost.
  budget_.rereadBytes.spend(cursor_ - earlier);
  cursor_ = earlier;
}

bool Scanner::eat_one_of(std::string_view choices) {
  if (choices.find(peek()) == std::string_view::npos) return false;
  ++cursor_;
  return true;
}

int Scanner::eat_all(char c) {
  int count = 0;
  while (equal_eat(c)) ++count;
  return count;
}

bool Scanner::eat_blank() {
  bool skipped = false;
  while (!at_end()) {
    if (is_blank(text_[cursor_])) {
      ++cursor_;
      skipped = true;
    } else if (text_[cursor_] == '%') {
      skip_comment();
    } else {
      break;
    }
  }
  return skipped;
}

void Scanner::skip_comment() {
  if (equal_eat("%{")) {
    while (!at_end() && !equal_eat("%}")) ++cursor_;
  } else {
    skip_until([](char c) { return c == '\n'; });
  }
}

std::string Scanner::eat_until(char stop) {
  const size_t begin = cursor_;
  skip_until([stop](char c) { return c == stop; });
  return since(begin);
}

std::string Scanner::eat_until_blank() {
  const size_t begin = cursor_;
  skip_until(is_blank);
  return since(begin);
}

bool Scanner::eat_block() {
  eat_blank();
  for (const Brackets& brackets : kBrackets) {
    if (!equal(brackets.opener)) continue;
    skip_balanced(brackets.opener, brackets.closer);
    return true;
  }
  return false;
}

void Scanner::skip_balanced(std::string_view opener, std::string_view closer) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (; !at_end(); advance()) {
    // Brackets inside quotes do not count. The quote is tested before the escape state is renewed,
    // so \" stays within the string, while in \\" the second backslash ends the escape and the
    // quote closes.
    if (!escaped && peek() == '"') inString = !inString;
    escaped = !escaped && peek() == '\\';
    if (inString) continue;
    // A Scheme comment may hold unpaired brackets or quotes, so it is passed whole.
    if (opener == "(" && equal(";;")) eat_until('\n');
    if (equal(opener)) {
      // For "{a {b} c}" the depth runs 1, 2, 1, 0, and only the last closer ends the block.
      ++depth;
    } else if (equal(closer) && --depth == 0) {
      eat_literal(closer);
      return;
    }
  }
  raise_exception("No ending of block in eat_block");
}

std::string Scanner::get_command() {
  const size_t begin = cursor_;
  skip_until(is_command_stop);
  std::string word = since(begin);
  // The character that ends_in_prefix finds at the end is left for what follows the command.
  if (ends_in_prefix(word)) {
    word.pop_back();
    --cursor_;
  }
  return word;
}

int Scanner::eat_unsigned_int() { return eat_number(false); }

int Scanner::eat_int() { return eat_number(true); }

int Scanner::eat_number(bool allow_sign) {
  const size_t begin = cursor_;
  equal_eat('#');
  const bool negative = allow_sign && equal_eat('-');
  if (!isDigit(peek())) {
    // Gives back a "#" or "-" that no digit follows, so another reader can take the whole text.
    cursor_ = begin;
    return kNoNumber;
  }
  // The field is a signed 32-bit integer; the magnitude of its most negative value is one more.
  const int64_t largest = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
  const size_t digits = cursor_;
  int64_t value = 0;
  for (; isDigit(peek()); ++cursor_) {
    value = value * 10 + (peek() - '0');
    // Tested at each digit, so the 64-bit value stays far below its own limit however long the
    // number is.
    if (value > largest) {
      advance();
      raise_exception("Number too large: " + since(digits));
    }
  }
  return static_cast<int32_t>(negative ? -value : value);
}

double Scanner::eat_double() {
  double value = 0;
  for (; isDigit(peek()); ++cursor_) value = value * 10 + (peek() - '0');
  if (!equal_eat('.')) return value;
  for (double unit = 0.1; isDigit(peek()); ++cursor_, unit /= 10) value += unit * (peek() - '0');
  return value;
}

// On failure the cursor goes back and the ratio keeps its value, so a caller may try it where a
// fraction is optional.
bool Scanner::eat_ratio(std::pair<int, int>& ratio) {
  save();
  // The Scheme pair #'(a . b) says the same as a/b.
  const bool pair = equal_eat("#'(");
  if (pair) eat_blank();
  const int numerator = eat_int();
  eat_blank();
  if (numerator != kNoNumber && equal_eat(pair ? '.' : '/')) {
    eat_blank();
    const int denominator = eat_int();
    if (pair) eat_blank();
    if (denominator != kNoNumber && (!pair || equal_eat(')'))) {
      ratio = {numerator, denominator};
      unload();
      return true;
    }
  }
  load();
  return false;
}

std::string Scanner::get_string(bool allow_block) {
  eat_blank();
  if (equal_eat('"')) return enclosed_text('"');
  if (allow_block && equal_eat('{')) return enclosed_text('}');
  // Tested before the single quote below, which would otherwise take the start of a quoted list
  // for a quoted text. Nothing but blanks is consumed.
  if (equal("'(") || equal("'`")) return {};
  if (equal_eat('\'')) return enclosed_text('\'');
  if (equal("#(") && readScheme_) {
    readScheme_();
    return {};
  }
  return equal("#") ? scalar() : bare_word(allow_block);
}

std::string Scanner::enclosed_text(char closer) {
  const size_t begin = cursor_;
  while (!at_end() && peek() != closer) {
    // Passes the backslash so that the next advance takes an escaped closer as text; the backslash
    // stays in the result.
    equal_eat('\\');
    advance();
  }
  std::string text = since(begin);
  advance();
  return text;
}

std::string Scanner::bare_word(bool allow_block) {
  const size_t begin = cursor_;
  if (allow_block) {
    skip_until([this](char c) {
      return is_blank(c) || c == '{' || c == '}' || c == '\\' || c == '%' || equal(">>");
    });
  } else {
    skip_until(is_delimiter);
  }
  return since(begin);
}

std::string Scanner::scalar() {
  // Text such as "#'#'x" makes get_string and scalar call each other, so the depth is tied to the
  // budget.
  const NestingLevel level(budget_);
  if (eat_all('#') == 0) return {};
  equal_eat('\'');
  equal_eat('`');
  if (peek() != '(') return get_string(true);
  eat_block();
  return "\1";
}

}  // namespace marlo
