#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/chords/chord_line.h"

/// A chord sheet: lyrics with chords above them. In its text a token between brackets is a label,
/// "[{Chorus}]", or else a marker character, a chord and perhaps its frets: "[*Am]", "[*C=x35553]".
class ChordView {
 public:
  /// A sheet without lines.
  ChordView() = default;
  ChordView(unsigned width, std::string_view text);

  /// Appends the lines of the text, with guitar diagrams. `resize` then shows them.
  void parse_str(std::string_view text);
  void addLine(ChordLine line);
  bool empty() const { return lines_.empty(); }

  /// Wraps the lines to `width` bytes; 0 leaves them whole.
  void resize(unsigned width);
  /// Shows the sheet `semitones` above its text, with the default diagrams of its instrument.
  void changeTranspo(int semitones);
  /// Gives every chord its default diagrams on the instrument.
  void changeTuning(marlo::INSTRUMENT_TYPE instrument);

  const std::vector<ChordLine>& wrappedLines() const { return wrappedLines_; }
  /// Each pair of a chord and a diagram once, in the order of the sheet.
  const std::vector<SimpleChord>& getAllSimpleChords();
  std::string toJson();

 private:
  void addToken(std::string_view token, ChordLine& line);
  SimpleChord makeChord(std::string_view name, std::string_view diagramText);
  void moveChords(int semitones);

  int transposition_ = 0;
  marlo::INSTRUMENT_TYPE instrument_ = marlo::INSTRUMENT_TYPE::Guitar;
  unsigned width_ = 0;
  std::vector<ChordLine> lines_;
  std::vector<ChordLine> wrappedLines_;
  std::vector<SimpleChord> distinctChords_;
  /// The diagrams that the text spelled out. Copies of the sheet point at the same ones.
  std::vector<std::shared_ptr<marlo::Diagram>> ownDiagrams_;
};
