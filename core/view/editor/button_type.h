#pragma once

#include <string>

namespace marlo {

/// The edit buttons that a host shows. The first two are the tools of the pointer.
enum class ButtonType {
  Select = 0,
  Add = 1,
  Rest = 100,
  Sixteenth = 101,
  Eighth = 102,
  Quarter = 103,
  Half = 104,
  Whole = 105,
  Dot = 110,
  Flat = 120,
  Natural = 121,
  Sharp = 122,
};

/// The label; that of the dot for a value that is no button.
std::string toString(ButtonType button);

}  // namespace marlo
