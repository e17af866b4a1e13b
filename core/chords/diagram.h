#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/canvas/diagram_layout.h"
#include "core/canvas/palette.h"

namespace marlo {

class AbstractCanvas;

/// The character of a fret or finger: "x", a digit, or "a" to "g" for 10 to 16. Logs any other value.
char toChar(int value);

/// One way of playing a chord: a fret and a finger for each string, or the keys of a piano.
/// Strings stand in diagram order: from left to right as in a chord box, the reverse of a tuning.
class Diagram {
 public:
  Diagram() = default;
  /// Takes the frets in tuning order, first string first.
  explicit Diagram(const std::vector<int>& frets) : frets_(frets.rbegin(), frets.rend()) {}

  /// Empty for the piano; 0 is an open string.
  const std::vector<int>& getFrets() const { return frets_; }
  std::vector<int>& getFrets() { return frets_; }
  /// May be empty.
  const std::vector<int>& getFingers() const { return fingers_; }
  std::vector<int>& getFingers() { return fingers_; }

  // A muted string matches any fret in these comparisons.

  /// Also true for a list of another length.
  bool isFretEqual(const std::vector<int>& frets) const;
  /// Compares as many strings as both have.
  bool isFretEqual(std::string_view text) const;
  bool isEqual(const Diagram& other) const { return isFretEqual(other.frets_); }

  /// The notes that were set, or else what six strings sound on a guitar, first string first.
  std::vector<uint8_t> getMidiNotes() const;
  void setMidiNotes(std::vector<uint8_t> notes) { midiNotes_ = std::move(notes); }
  /// The first and the last string that sounds.
  void getStrMinMax(int& min, int& max) const;

  int getWidth(float scale) const;
  void drawAt(AbstractCanvas& canvas, int x, int y, float scale, CANVAS_COLOR colour) const;

  /// Frets and fingers between double quotes: "x32010-x32010".
  std::string toGuitarString() const;
  /// The notes that were set: [0,4,7].
  std::string toPianoString() const;
  std::string toString() const { return frets_.empty() ? toPianoString() : toGuitarString(); }

  /// Appends the frets and fingers of a text such as x32010-x32010 to `target`. The guitar form's
  /// quotes may stand around it. An unknown character is logged and counts as "x".
  static void parseDiagram(std::string_view text, Diagram& target);

 private:
  std::vector<int> fingers_;
  std::vector<int> frets_;
  std::vector<uint8_t> midiNotes_;
};

}  // namespace marlo
