// Reads the text of a chord sheet.

#include <algorithm>
#include <utility>

#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/base/text.h"
#include "core/chords/all_diagrams.h"
#include "core/chords/chord_parser.h"
#include "core/chords/chord_view.h"

namespace {

/// The first of the two bytes of the no-break space.
constexpr char kNoBreakSpaceLead = '\xC2';

bool isKept(char c) {
  constexpr std::string_view kPunctuation = ",.;?!()' ";
  return marlo::isLetter(c) || marlo::isDigit(c) || kPunctuation.find(c) != kPunctuation.npos;
}

/// What stands between the bracket at `open` and its partner, or the end of the text.
std::string_view tokenAt(std::string_view text, size_t open) {
  // Counts nested brackets, so "[a[b]c]" yields "a[b]c". Without a partner, `end` stops at the
  // text's size and the token is all that remains.
  size_t end = open + 1;
  for (size_t depth = 1; end < text.size(); ++end) {
    if (text[end] == '[') ++depth;
    if (text[end] == ']' && --depth == 0) break;
  }
  return text.substr(open + 1, end - open - 1);
}

std::string badByteMessage(std::string_view text, size_t position, size_t lineNumber) {
  constexpr size_t kContext = 5;
  // Fewer than five bytes may precede the position; subtracting five regardless would wrap around.
  // After it, `substr` shortens the piece itself.
  const size_t before = std::min(position, kContext);
  return "char not good l " + std::to_string(lineNumber) + " : " +
         std::string(text.substr(position - before, before)) + "'" + text[position] + "'" +
         std::string(text.substr(position + 1, kContext)) + " [" + text[position] + "]";
}

}  // namespace

void ChordView::parse_str(std::string_view text) {
  const marlo::LogRepeats repeats;
  ChordLine line;
  size_t lineNumber = 1;
  for (size_t position = 0; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '\n') {
      addLine(std::exchange(line, {}));
      ++lineNumber;
    } else if (c == '[') {
      const std::string_view token = tokenAt(text, position);
      addToken(token, line);
      // Lands on the closing bracket, which the loop then steps over: "[*Am]" at 0 has a token of
      // 3 bytes, so the position becomes 4 and then 5.
      position += token.size() + 1;
    } else if (c == kNoBreakSpaceLead) {
      line.text += ' ';
      // One blank replaces two bytes, which matters because chords are placed by their byte in the
      // cleaned text.
      ++position;
    } else if (isKept(c)) {
      line.text += c;
    } else {
      // A run of dropped bytes leaves at most one blank, and none at the start of a line: "a--b"
      // becomes "a b".
      if (!line.text.empty() && line.text.back() != ' ') line.text += ' ';
      MARLO_WARNING(badByteMessage(text, position, lineNumber));
    }
  }
  // Added even when empty, so empty text gives one line and a final newline gives an empty last
  // line.
  addLine(std::move(line));
}

void ChordView::addToken(std::string_view token, ChordLine& line) {
  if (token.empty()) return;
  const std::string_view body = token.substr(1);
  if (token.front() == '{') {
    // Drops the last byte as the closing brace: "{Chorus}" leaves "Chorus". A later label on the
    // same line replaces this one.
    line.label = body.substr(0, body.empty() ? 0 : body.size() - 1);
    return;
  }
  const std::string_view name = body.substr(0, body.find_first_of("=\\"));
  if (name.empty()) return;
  // Without a separator the name fills the body, and one past its end would make `substr` throw.
  // "C=x35553" splits into "C" and "x35553".
  const std::string_view rest = body.substr(std::min(name.size() + 1, body.size()));
  // The chord stands above the next byte to be added. `emplace` keeps an existing entry, so of two
  // chords with no text between them the first stays.
  line.chords.emplace(line.text.size(), makeChord(name, rest.substr(0, rest.find_first_of("\\]"))));
}

SimpleChord ChordView::makeChord(std::string_view name, std::string_view diagramText) {
  SimpleChord result;
  marlo::parseChordName(name, result.chord);
  const marlo::DiagramsPerChord* entry =
      marlo::AllDiagrams::instance()->getDiagramsPerChord(result.chord, marlo::INSTRUMENT_TYPE::Guitar);
  if (entry) result.diagram = entry->getDiagramByString(diagramText);
  if (!result.diagram) {
    if (diagramText.empty()) MARLO_WARNING("diagramsPerChord null for " + std::string(name));
    // The chord keeps a bare pointer, so the diagram is allocated on its own: growing the vector
    // moves the shared pointers but not the diagrams.
    marlo::Diagram& spelledOut = *ownDiagrams_.emplace_back(std::make_shared<marlo::Diagram>());
    marlo::Diagram::parseDiagram(diagramText, spelledOut);
    result.diagram = &spelledOut;
  }
  if (entry) entry->getOtherDiagrams(result.diagram, result.others);
  return result;
}
