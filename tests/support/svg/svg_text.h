#pragma once

#include <string>
#include <string_view>

namespace test {

/// Appends a number with at most two decimals. One that is not finite is written as "NaN".
void appendNumber(std::string& out, float value);

/// Appends text as XML character data; what XML cannot hold becomes a question mark.
void appendEscaped(std::string& out, std::string_view text);

/// Appends texts as they are and numbers through `appendNumber`.
template <typename... Pieces>
void append(std::string& out, const Pieces&... pieces) {
  const auto appendOne = [&out]<typename Piece>(const Piece& piece) {
    if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>) {
      appendNumber(out, piece);
    } else {
      out += piece;
    }
  };
  (appendOne(pieces), ...);
}

}  // namespace test
