/*
 * Computes MD5 digests and two text forms of them. md5bin pads a copy of the whole message and
 * feeds it block by block to addBlock, which carries four words of state from one block to the
 * next. Both text forms get their bytes through digestOf.
 */
#include "core/base/md5.h"

#include <array>
#include <bit>
#include <cmath>

namespace {

using State = std::array<uint32_t, 4>;
using Digest = std::array<uint8_t, 16>;

constexpr size_t kBlockSize = 64;
constexpr size_t kLengthSize = 8;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Entry i is the whole part of 2^32 * |sin(i + 1)|, computed once on the first call.
const std::array<uint32_t, 64>& sineTable() {
  static const auto table = [] {
    std::array<uint32_t, 64> sines{};
    for (int step = 0; step < 64; ++step) {
      sines[step] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
    }
    return sines;
  }();
  return table;
}

// Reads the lowest byte first: 01 02 03 04 gives 0x04030201. The cast to unsigned keeps a byte
// above 0x7f from spilling sign bits into the rest of the word.
uint32_t wordAt(std::string_view block, int index) {
  uint32_t word = 0;
  for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<uint8_t>(block[index * 4 + byte]);
  return word;
}

void addBlock(State& state, std::string_view block) {
  auto [a, b, c, d] = state;
  for (int step = 0; step < 64; ++step) {
    const int round = step / 16;
    const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    // Each round reads the 16 words in its own order, taken modulo 16 below: step 17 is in round 1
    // and reads word 86 % 16 = 6.
    const int words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
    const uint32_t sum = a + mixes[round] + sineTable()[step] + wordAt(block, words[round] % 16);
    // The order matters: each word takes its neighbour's old value, and b changes last because c
    // still needs it.
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kShifts[round][step % 4]);
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

Digest digestOf(std::string_view bytes) {
  Digest digest{};
  md5bin(bytes.data(), bytes.size(), digest.data());
  return digest;
}

}  // namespace

void md5bin(const void* bytes, size_t length, uint8_t digest[16]) {
  std::string padded(std::string_view(static_cast<const char*>(bytes), length));
  // The mark is added even to a message that would fit without it: 56 bytes become 57, zeros take
  // them to 120, and the length fills the second block to 128.
  padded += '\x80';
  while ((padded.size() + kLengthSize) % kBlockSize != 0) padded += '\0';
  const uint64_t bitLength = uint64_t{length} * 8;
  for (size_t byte = 0; byte < kLengthSize; ++byte) padded += static_cast<char>(bitLength >> (8 * byte));

  State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t start = 0; start < padded.size(); start += kBlockSize) {
    addBlock(state, std::string_view(padded).substr(start, kBlockSize));
  }
  for (int byte = 0; byte < 16; ++byte)
    digest[byte] = static_cast<uint8_t>(state[byte / 4] >> (8 * (byte % 4)));
}

std::string md5(std::string_view bytes) {
  std::string text;
  for (const uint8_t byte : digestOf(bytes)) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::string md5sum6(std::string_view bytes) {
  const Digest digest = digestOf(bytes);
  std::string id;
  // Byte 200 gives index 200 % 62 = 14, the letter e.
  for (size_t index = 0; index < 6; ++index) id += kDigits[digest[index] % kDigits.size()];
  return id;
}
