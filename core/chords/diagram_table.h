#pragma once

#include <span>

// The built-in fingerings. The build writes their bytes with tools/diagram_generator.
namespace marlo {

/// The fingerings of one chord, the one shown by default first.
struct ChordRecords {
  int code;
  int count;
  /// `count` records of signed bytes: a fret for each string, then a finger for each, in diagram order.
  const char* records;
};

std::span<const ChordRecords> guitarRecords();
std::span<const ChordRecords> ukuleleRecords();

}  // namespace marlo
