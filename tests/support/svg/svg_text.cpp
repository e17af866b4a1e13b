#include "tests/support/svg/svg_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace test {
namespace {

/// The length of the UTF-8 sequence at the start of `text`, or 0 when it is broken or a control character.
size_t characterLength(std::string_view text) {
  const auto lead = static_cast<uint8_t>(text.front());
  if (lead < 0x80) return lead >= ' ' ? 1 : 0;
  const size_t length = std::countl_one(lead);
  if (lead < 0xc2 || lead > 0xf4 || length > text.size()) return 0;
  const auto continues = [](char byte) { return (static_cast<uint8_t>(byte) & 0xc0) == 0x80; };
  return std::all_of(text.begin() + 1, text.begin() + length, continues) ? length : 0;
}

}  // namespace

void appendNumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "NaN";
    return;
  }
  // Whole hundredths are several times faster to write than a float.
  const auto hundredths = static_cast<uint64_t>(std::min(std::abs(value) * 100.0 + 0.5, 1e18));
  char digits[24];
  char* end = digits;
  if (value < 0 && hundredths != 0) *end++ = '-';
  end = std::to_chars(end, digits + 20, hundredths / 100).ptr;
  if (const int fraction = hundredths % 100; fraction != 0) {
    *end++ = '.';
    *end++ = '0' + fraction / 10;
    if (fraction % 10 != 0) *end++ = '0' + fraction % 10;
  }
  out.append(digits, end - digits);
}

void appendEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const size_t length = characterLength(text);
    switch (text.front()) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += length == 0 ? "?" : text.substr(0, length);
    }
    text.remove_prefix(std::max<size_t>(length, 1));
  }
}

}  // namespace test
