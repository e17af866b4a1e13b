#pragma once

#include <cstdint>
#include <string>

// What the writer and the reader of the binary dump agree on. All numbers are little-endian.
namespace marlo {

/// How a note value begins: 16 bits of base, then a byte with the dots below `has_times`.
struct PackedDuration {
  static constexpr uint8_t kHasTimesBit = 0x80;

  uint16_t base = 0;
  uint8_t dots = 0;
  /// A tuplet ratio follows.
  bool has_times = false;
};

/// How a note begins.
struct PackedNote {
  /// The step, from 0 (c) to 6 (b).
  uint8_t value = 0;
  uint8_t octave = 0;
};

std::string to_string(const PackedDuration& duration);
std::string to_string(const PackedNote& note);

namespace dump {

/// Stands where the older layout has its resolution.
inline constexpr uint32_t kCurrentLayoutMarker = 65231;

/// Each opens one field of a note that differs from its default.
enum class NoteTag : uint8_t {
  End = 0,
  Accidentals = 1,
  String = 2,
  Finger = 3,
  Dead = 4,
  Harmonic = 5,
  Velocity = 8,
  LetRing = 9,
  PalmMute = 10,
  TiedOn = 11,
  Slide = 12,
};

/// The entries after a chord or rest that are not the kind byte of an attached element.
enum class BeatMarker : uint8_t { SlurBegins = '<', SlurEnds = '=', Cadenza = '>' };

/// Stands before and after the verse number in the text of a syllable.
inline constexpr char kVerseDelimiter = '#';

}  // namespace dump
}  // namespace marlo
