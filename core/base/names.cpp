#include "core/base/names.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace marlo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Range {
  char32_t first;
  char32_t last;
};

/// What a font draws as nothing: white space, format characters, the characters that are ignored when
/// they cannot be shown, and the fillers that stand for an empty part of a letter or a blank cell.
constexpr std::array kInvisible{
    Range{0x0020, 0x0020},   Range{0x00A0, 0x00A0},   Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},
    Range{0x0600, 0x0605},   Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},   Range{0x070F, 0x070F},
    Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x115F, 0x1160},   Range{0x1680, 0x1680},
    Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},   Range{0x2000, 0x200F},   Range{0x202A, 0x202F},
    Range{0x205F, 0x206F},   Range{0x2800, 0x2800},   Range{0x3000, 0x3000},   Range{0x3164, 0x3164},
    Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},   Range{0xFFA0, 0xFFA0},   Range{0xFFF0, 0xFFFB},
    Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F}, Range{0x16FE4, 0x16FE4},
    Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};

bool isInvisible(char32_t character) {
  const auto after = std::upper_bound(kInvisible.begin(), kInvisible.end(), character,
                                      [](char32_t value, const Range& range) { return value < range.first; });
  return after != kInvisible.begin() && character <= std::prev(after)->last;
}

bool breaksTheLine(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
         character == 0x2029;
}

/// How many bytes a character that begins so takes; 0 when none begins so.
size_t lengthOf(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;  // a continuation, or the start of an overlong form
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

/// The character that begins at `offset`, which moves past it. Overlong forms, surrogates and values
/// beyond U+10FFFF are ill-formed: their first byte stands alone for the replacement character.
char32_t nextCharacter(std::string_view text, size_t& offset) {
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
  const size_t length = lengthOf(byte(offset));
  if (length == 1) return byte(offset++);
  char32_t character = byte(offset) & (0x7F >> length);
  bool wellFormed = length > 0 && offset + length <= text.size();
  for (size_t next = 1; wellFormed && next < length; ++next) {
    wellFormed = (byte(offset + next) & 0xC0) == 0x80;
    character = character << 6 | (byte(offset + next) & 0x3F);
  }
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  wellFormed = wellFormed && character >= kLeast[length] && character <= 0x10FFFF &&
               (character < 0xD800 || character > 0xDFFF);
  offset += wellFormed ? length : 1;
  return wellFormed ? character : kReplacement;
}

}  // namespace

NameFault nameFault(std::string_view utf8) {
  bool showsSomething = false;
  for (size_t offset = 0; offset < utf8.size();) {
    const char32_t character = nextCharacter(utf8, offset);
    if (breaksTheLine(character)) return NameFault::BreaksTheLine;
    showsSomething = showsSomething || !isInvisible(character);
  }
  return showsSomething ? NameFault::None : NameFault::ShowsNothing;
}

}  // namespace marlo
