#pragma once

#include <cstdint>
#include <string>

#include "core/base/numbers.h"

namespace marlo {

/// The font family. Every value names the same one.
enum class Policy : int32_t { Default = 0 };

inline std::string to_string(Policy) { return "calibri"; }

struct Font {
  Policy policy = Policy::Default;
  int32_t size = 10;
  bool bold = false;
  bool italic = false;

  /// The plain font at a size that is cut to a whole number.
  static Font ofSize(double size) { return {Policy::Default, truncated(size), false, false}; }

  bool operator==(const Font&) const = default;
};

enum class LineCap { Butt = 0, Round = 1, Square = 2 };
enum class LineJoin { Round = 0, Bevel = 1, Miter = 2 };
enum class CompositeOperation { SourceOver = 0, Lighter = 1, Copy = 2 };

/// The distance between two lines of a staff, in whole canvas units.
inline int staffSpacing(float scale) { return truncated(scale * 7.34); }

/// The thickness of staff, ledger and bar lines: an odd whole number, so that they stay crisp.
inline float lineThickness(float scale) { return 2 * std::floor(scale / 2) + 1; }

}  // namespace marlo
