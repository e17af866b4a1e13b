#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/chords/chord_name.h"
#include "core/chords/diagrams_per_chord.h"

namespace marlo {
struct Options;
}

/// A chord on a chord sheet, with its diagrams.
struct SimpleChord {
  marlo::ChordName chord;
  /// May be null. Belongs to the database, or to the sheet when the sheet's text spelled it out.
  const marlo::Diagram* diagram = nullptr;
  std::vector<const marlo::Diagram*> others;

  // Set by prepareDrawing.
  int fontSize = 0;
  int textWidth = 0;
  int width = 0;

  /// Takes the chord's default diagram on the instrument and its others, or none when it has none.
  void useDefaultDiagrams(marlo::INSTRUMENT_TYPE instrument);

  /// The chord's members in the sheet's JSON, without braces.
  std::string toString() const;

  void prepareDrawing(const std::shared_ptr<marlo::Options>& options);
  void draw(marlo::AbstractCanvas& canvas, int x, int y, float scale) const;
};

/// One line of lyrics.
struct ChordLine {
  /// Such as the name of a section.
  std::string label;
  std::string text;
  /// By the byte of the text that each stands above.
  std::map<unsigned, SimpleChord> chords;
};

/// Cuts a line into pieces of at most `width` bytes, where it can before a blank that has no chord
/// above it. The first piece keeps the label. Width 0 leaves the line whole.
std::vector<ChordLine> wrapChordLine(const ChordLine& line, unsigned width);
