/*
 * Small text helpers that work byte by byte, without regard to the encoding.
 */
#include "core/base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // Without a further separator the piece runs to the end of the text, and the next start lies
    // beyond it, which ends the loop. So "a,,b," gives "a", "" and "b", and an empty text gives no
    // pieces.
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string escape_quote(std::string_view text) {
  std::string escaped;
  char previous = 0;
  for (const char character : text) {
    if (character == '"' && previous != '\\') escaped += '\\';
    escaped += character;
    previous = character;
  }
  return escaped;
}

int getSumOfString(std::string_view text) {
  int sum = 0;
  // The byte 0xE9 adds -23, also where char is unsigned.
  for (const char character : text) sum += static_cast<int8_t>(character);
  return sum;
}

std::string marlo::floatingText(double value) {
  std::array<char, 32> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 6);
  return {buffer.data(), result.ptr};
}
