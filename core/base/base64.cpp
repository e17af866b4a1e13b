/*
 * Converts between bytes and base64 text by passing bits through a 32-bit accumulator, eight in
 * and six out when encoding, and the reverse when decoding. `bitCount` tells how many low bits are
 * still to be written; older ones above them are masked off.
 */
#include "core/base/base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotInAlphabet = 0xff;

constexpr auto kValues = [] {
  std::array<uint8_t, 256> values{};
  values.fill(kNotInAlphabet);
  for (size_t value = 0; value < kAlphabet.size(); ++value) {
    values[static_cast<uint8_t>(kAlphabet[value])] = static_cast<uint8_t>(value);
  }
  return values;
}();

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | static_cast<uint8_t>(byte);
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
  }
  // The last bits are filled up with zeros: "M" leaves 01 after "T", which becomes 010000, "Q",
  // and padding makes it "TQ==".
  if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string base64_decode(std::string_view text) {
  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const uint8_t value = kValues[static_cast<uint8_t>(character)];
    if (value == kNotInAlphabet) break;
    bits = bits << 6 | value;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount & 0xff);
    }
  }
  // Fewer than eight bits left over are dropped, such as the four filling zeros of "TQ==".
  return bytes;
}
