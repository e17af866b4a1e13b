#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/io/lily/characters.h"
#include "core/io/lily/source_text.h"
#include "core/io/reading_budget.h"

namespace marlo {

/// What the integer readers answer when there is no number.
inline constexpr int kNoNumber = -666;

/// The signed decimal integer that `text` begins with, or 0. Kept small enough to calculate with.
int leading_integer(std::string_view text);

/// The cursor of the text reader, and the small readers that its rules are made of.
class Scanner {
 public:
  /// `readScheme` consumes a "#(...)" that stands where a string or an argument is expected; without one
  /// the expression is just passed.
  Scanner(std::string text, ReadingBudget& budget, std::function<void()> readScheme = {});

  SourceText& text() { return text_; }
  ReadingBudget& budget() { return budget_; }
  size_t cursor() const { return cursor_; }
  bool at_end() { return !text_.reaches(cursor_); }

  /// The byte `ahead` of the cursor; 0 beyond the end.
  char peek(size_t ahead = 0) { return text_.reaches(cursor_ + ahead) ? text_[cursor_ + ahead] : '\0'; }

  /// Moves one byte on, except at the end.
  void advance() { cursor_ += at_end() ? 0 : 1; }

  /// The text from `begin` to the cursor.
  std::string since(size_t begin) { return text_.slice(begin, cursor_ - begin); }

  /// Every `save` is ended by one `load`, which goes back to it, or one `unload`, which stays.
  void save() { save_points_.push_back(cursor_); }
  void load();
  void unload();
  void go_back_to(size_t earlier);

  bool equal(std::string_view literal) {
    for (size_t index = 0; index < literal.size(); ++index) {
      if (peek(index) != literal[index]) return false;
    }
    return true;
  }

  /// Consumes `c` or `literal` if it stands at the cursor.
  bool equal_eat(char c) { return equal_eat(std::string_view(&c, 1)); }
  bool equal_eat(std::string_view literal) { return equal(literal) && eat_literal(literal); }
  bool eat_literal(std::string_view literal) {
    cursor_ += literal.size();
    return true;
  }

  /// Consumes one byte if it is among `choices`.
  bool eat_one_of(std::string_view choices);

  /// Consumes a run of `c` and answers its length.
  int eat_all(char c);

  /// Skips blanks and comments; true when there was a blank among them.
  bool eat_blank();
  std::string eat_until(char stop);
  std::string eat_until_blank();

  bool isblock() { return equal("{") || equal("<<") || equal("#{"); }

  /// Whether the text, or the block being read, ends at the cursor.
  bool at_block_end() { return at_end() || equal("}") || equal(">>") || equal("#}"); }

  /// Skips blanks and one balanced block; false when none begins there.
  bool eat_block();

  /// The word of a command whose backslash is consumed.
  std::string get_command();

  /// Both take an optional "#"; a number that a signed 32-bit integer cannot hold raises MarloException.
  int eat_unsigned_int();
  int eat_int();
  double eat_double();
  /// A fraction a/b, or the same as the Scheme pair #'(a . b).
  bool eat_ratio(std::pair<int, int>& ratio);

  /// After blanks: a quoted text, a scalar or a bare word. With `allow_block` also a text in braces,
  /// and a bare word may hold punctuation.
  std::string get_string(bool allow_block);
  std::string eat_argument() { return get_string(false); }

  /// The value after a "#"; a list gives the one character of code 1.
  std::string scalar();

 private:
  template <typename Predicate>
  void skip_until(Predicate stops) {
    while (!at_end() && !stops(text_[cursor_])) ++cursor_;
  }

  void skip_comment();
  void skip_balanced(std::string_view opener, std::string_view closer);
  int eat_number(bool allow_sign);
  std::string enclosed_text(char closer);
  std::string bare_word(bool allow_block);

  ReadingBudget& budget_;
  SourceText text_;
  std::function<void()> readScheme_;
  size_t cursor_ = 0;
  std::vector<size_t> save_points_;
};

}  // namespace marlo
