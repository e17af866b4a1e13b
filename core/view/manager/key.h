#pragma once

#include <cstdint>

namespace marlo {

/// A key code. Digits and letters carry the code of their upper-case character.
using Key = uint32_t;

inline constexpr Key kKeySpace = ' ';
inline constexpr Key kKeyReturn = 0x1000004;
inline constexpr Key kKeyEnter = 0x1000005;
inline constexpr Key kKeyLeft = 0x1000012;
inline constexpr Key kKeyUp = 0x1000013;
inline constexpr Key kKeyRight = 0x1000014;
inline constexpr Key kKeyDown = 0x1000015;

}  // namespace marlo
