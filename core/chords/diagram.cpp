/*
 * Converts one diagram to text, notes, a width or a drawing, and reads the guitar form back from
 * text. A diagram without frets is treated as a piano diagram, drawn and written from its notes.
 * With frets, each string has one value, where -1 stands for x, and every character table is
 * shifted by one to make room for it.
 */
#include "core/chords/diagram.h"

#include <algorithm>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/base/tunings.h"
#include "core/canvas/abstract_canvas.h"

namespace marlo {
namespace {

// The character of each value from -1 up: those written, and those read back.
constexpr std::string_view kWrittenDigits = "x0123456789abcdefg";
constexpr std::string_view kFretDigits = "x0123456789abcdef";
constexpr std::string_view kFingerDigits = "x0123456789";

constexpr float kPianoWidth = 200;
constexpr float kPianoTopMargin = 20;

// The size is cast to int because comparing -1 with an unsigned number would make it huge. The
// range is -1 to 16.
bool hasChar(int value) { return value >= -1 && value < static_cast<int>(kWrittenDigits.size()) - 1; }

void appendChars(std::string& text, const std::vector<int>& values) {
  for (const int value : values) text += toChar(value);
}

void appendValues(std::vector<int>& values, std::string_view text, std::string_view digits) {
  for (const char c : text) {
    const size_t index = digits.find(c);
    if (index == digits.npos) MARLO_WARNING(std::string("c not known ") + c);
    // An unknown character still adds a value, so later strings keep their places: "x32?10"
    // becomes -1, 3, 2, -1, 1, 0.
    values.push_back(index == digits.npos ? -1 : static_cast<int>(index) - 1);
  }
}

}  // namespace

char toChar(int value) {
  // Shifted by one for the x in front: fret 10 is at index 11, the letter a.
  if (hasChar(value)) return kWrittenDigits[value + 1];
  MARLO_WARNING("error fret " + to_string(value));
  return 'x';
}

bool Diagram::isFretEqual(const std::vector<int>& frets) const {
  if (frets.size() != frets_.size()) return true;
  // A muted string on either side matches any fret.
  return std::equal(frets.begin(), frets.end(), frets_.begin(),
                    [](int a, int b) { return a == b || a == kMutedString || b == kMutedString; });
}

bool Diagram::isFretEqual(std::string_view text) const {
  // Compares only as many strings as both have, so "x3" matches a diagram that begins with frets
  // -1, 3, and empty text matches every diagram.
  for (size_t string = 0; string < std::min(text.size(), frets_.size()); ++string) {
    if (text[string] == 'x' || frets_[string] == kMutedString) continue;
    if (text[string] != toChar(frets_[string])) return false;
  }
  return true;
}

std::vector<uint8_t> Diagram::getMidiNotes() const {
  // Stored notes take precedence. Frets can be turned into notes only when there is one for each
  // string of the default tuning; otherwise the empty list is returned.
  if (!midiNotes_.empty() || frets_.size() != DEFAULT_GUITAR_TUNING.size()) return midiNotes_;
  std::vector<uint8_t> notes;
  auto openString = DEFAULT_GUITAR_TUNING.begin();
  // The tuning lists the strings in the opposite order to the frets, hence the walk from the back.
  // An open string of note 40 held at fret 3 gives 43.
  for (auto fret = frets_.rbegin(); fret != frets_.rend(); ++fret, ++openString) {
    if (*fret != kMutedString) notes.push_back(static_cast<uint8_t>(int64_t{*openString} + *fret));
  }
  return notes;
}

void Diagram::getStrMinMax(int& min, int& max) const {
  const int strings = static_cast<int>(frets_.size());
  // Starts at opposite ends, so with every string muted `min` stays above `max`. Frets -1, 3, 2,
  // 0, 1, 0 give 1 and 5, as open strings count.
  min = strings;
  max = 0;
  for (int string = 0; string < strings; ++string) {
    if (frets_[string] < 0) continue;
    min = std::min(min, string);
    max = string;
  }
}

int Diagram::getWidth(float scale) const {
  if (frets_.empty()) return truncated(kPianoWidth * scale);
  // One spacing more than there are strings, so six strings take seven.
  return truncated(diagramStringSpacing(frets_.size()) * static_cast<float>(frets_.size() + 1) * scale);
}

void Diagram::drawAt(AbstractCanvas& canvas, int x, int y, float scale, CANVAS_COLOR colour) const {
  const auto top = static_cast<float>(y);
  if (frets_.empty()) {
    canvas.drawPianoDiagram(midiNotes_, x, truncated(top + kPianoTopMargin * scale), scale);
  } else {
    canvas.drawChordDiagram(frets_, fingers_, static_cast<float>(x), top, scale, colour);
  }
}

std::string Diagram::toGuitarString() const {
  std::string text = "\"";
  appendChars(text, frets_);
  // The dash can separate the two halves because a muted value is written as x, never as a minus
  // sign: "x32010-x32x1x".
  if (!fingers_.empty()) text += '-';
  appendChars(text, fingers_);
  return text + '"';
}

std::string Diagram::toPianoString() const {
  std::string text = "[";
  for (const uint8_t note : midiNotes_) text += (text.size() > 1 ? "," : "") + to_string(note);
  return text + ']';
}

void Diagram::parseDiagram(std::string_view text, Diagram& target) {
  // Accepts the quoted form of `toGuitarString` as well as bare text. The length check keeps a
  // lone quote from counting as both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  const std::vector<std::string> pieces = split(text, '-');
  // Values are appended, so the target should come in empty, as the new diagram in
  // `ChordView::makeChord` does. Pieces after a second dash are ignored.
  if (!pieces.empty()) appendValues(target.frets_, pieces[0], kFretDigits);
  if (pieces.size() > 1) appendValues(target.fingers_, pieces[1], kFingerDigits);
}

}  // namespace marlo
