#pragma once

#include <array>
#include <string_view>

#include "core/base/text.h"

// The character classes of notation text. They do not depend on the locale or on the sign of `char`.
namespace marlo {

/// The space, the control bytes up to 0x13 and every byte outside ASCII.
constexpr bool is_blank(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code <= 0x13 || code >= 0x80 || c == ' ';
}

/// What ends a bare word.
inline bool is_delimiter(char c) {
  static constexpr auto kIsDelimiter = [] {
    std::array<bool, 128> table{};
    for (const char sign : std::string_view("{}%()*<=>/[\\]!|~"))
      table[static_cast<unsigned char>(sign)] = true;
    return table;
  }();
  return is_blank(c) || kIsDelimiter[static_cast<unsigned char>(c)];
}

/// What ends the word after a backslash.
inline bool is_command_stop(char c) {
  return is_delimiter(c) || isDigit(c) || c == '^' || c == '"' || c == '.';
}

/// A final "-" or "_" is not part of a command word: it is the prefix of the mark that follows.
constexpr bool ends_in_prefix(std::string_view word) { return word.ends_with('-') || word.ends_with('_'); }

}  // namespace marlo
