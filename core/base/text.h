#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The pieces between separators. A separator at the very end opens no further piece.
std::vector<std::string> split(std::string_view text, char separator);

/// Puts a backslash before every double quote that has none.
std::string escape_quote(std::string_view text);

/// The sum of the bytes, each taken as signed.
int getSumOfString(std::string_view text);

namespace marlo {

// Classes of ASCII characters. They do not depend on the locale or on the sign of `char`.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isLetter(char c) { return isUpper(c) || (c >= 'a' && c <= 'z'); }

inline bool string_begin_with(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}

/// Six significant digits without trailing zeros, whatever the locale.
std::string floatingText(double value);

/// A number as a default output stream writes it, except that characters give their numeric value.
template <typename Number>
requires std::is_arithmetic_v<Number> std::string to_string(Number value) {
  if constexpr (std::is_floating_point_v<Number>) {
    return floatingText(value);
  } else if constexpr (std::is_same_v<Number, char>) {
    return std::to_string(static_cast<unsigned char>(value));
  } else {
    return std::to_string(value);
  }
}

}  // namespace marlo
