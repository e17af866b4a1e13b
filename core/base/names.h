#pragma once

#include <string_view>

namespace marlo {

/// Why a player's name cannot stand in a list that everybody reads.
enum class NameFault {
  None,
  /// Only spaces, format characters and fillers: the row would name nobody.
  ShowsNothing,
  /// A control character or a line or paragraph separator, which could pass for further rows.
  BreaksTheLine,
};

/// Takes any bytes. A byte that begins no well-formed UTF-8 character counts as one visible character,
/// the replacement character that it is written as.
NameFault nameFault(std::string_view utf8);

/// Whether a score may go up under the name.
inline bool namesSomebody(std::string_view utf8) { return nameFault(utf8) == NameFault::None; }

}  // namespace marlo
