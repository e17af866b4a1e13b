/*
 * Parses MusicXML text into a pugixml tree and turns the text of its elements into numbers and
 * pitches. The number readers get their text through valueText, so a "value" child takes
 * precedence over the element's own text. Text that cannot be read mostly becomes a fallback value
 * rather than an error, so callers must expect 0, -1 or a pitch far out of range.
 */
#include "core/import/musicxml/dom.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/import/musicxml/score_tree.h"

namespace marlo::musicxml {
namespace {

/// Stands for the step or the octave that a pitch lacks.
constexpr int kMissing = 666;

// Checks the characters only, not their order.
bool isPlainNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '-' || c == '.'; });
}

// "3+2" adds 3 at the plus sign and 2 at the end, giving 5. An empty text gives 0, and a word
// gives -1. Summing in double lets a long row of digits grow past the range of int.
int sumOfRuns(std::string_view text) {
  double sum = 0;
  double run = 0;
  for (const char c : text) {
    if (c == '+') {
      sum += std::exchange(run, 0);
    } else if (isDigit(c)) {
      run = run * 10 + (c - '0');
    } else {
      return truncated(sum - 1);
    }
  }
  return truncated(sum + run);
}

}  // namespace

bool parseDocument(std::string_view text, pugi::xml_document& document) {
  if (text.size() > limits::kMaxXmlBytes) return false;
  if (document.load_buffer(text.data(), text.size())) return true;
  // The copy is made only after the first attempt has failed, so a well-formed document is not
  // duplicated.
  std::string cleaned(text);
  std::erase(cleaned, '\0');
  return document.load_buffer(cleaned.data(), cleaned.size());
}

const char* valueText(Node node) {
  const Node value = node.child("value");
  return (value ? value : node).child_value();
}

double leadingNumber(std::string_view text) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so they are removed first. The
  // minimum covers a text of nothing else, where the search returns npos.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
  double number = 0;
  // On failure the number is left untouched, which gives the 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

int get_inner_int_field(Node node) {
  const std::string_view text = valueText(node);
  const bool onlyDigits = std::all_of(text.begin(), text.end(), isDigit);
  // Digits alone go to sumOfRuns, as does an empty text. "-1.5" is a plain number and is cut to
  // -1.
  return !onlyDigits && isPlainNumber(text) ? truncated(leadingNumber(text)) : sumOfRuns(text);
}

double get_inner_double_field(Node node) {
  const std::string_view text = valueText(node);
  if (!isPlainNumber(text)) MARLO_WARNING("INNER FIELD SHOULD BE DOUBLE, IS NOT!");
  return leadingNumber(text);
}

int staffNumberOf(Node node) { return node.attribute("number").as_int(kEveryStaff); }

int8_t parse_charpitch(char step) {
  // Indexed from A, while the values count from C, so A is 9 and C is 0.
  constexpr std::array<int8_t, 7> kSemitonesFromA = {9, 11, 0, 2, 4, 5, 7};
  if (step >= 'A' && step <= 'G') return kSemitonesFromA[static_cast<size_t>(step - 'A')];
  MARLO_WARNING("Not handled step in parse_pitch");
  return 0;
}

Pitch parse_pitch(Node node, const PitchChildren& names) {
  int semitone = kMissing;
  int octave = kMissing - 1;
  int alter = 0;
  readChildren(node, on(names.step, [&](Node step) { semitone = parse_charpitch(*valueText(step)); }),
               intInto(names.octave, octave), intInto(names.alter, alter));
  // A in octave 4 gives 12 * 5 + 9 = 69. Without an octave the result is at least 7992 before any
  // alteration. The 1.0 moves the sum to double, so an extreme octave cannot overflow.
  return {truncated(12 * (octave + 1.0) + semitone + alter), alter < 0};
}

void warnUnhandled(std::string_view detail) {
  MARLO_WARNING("Not handle element type" + std::string(detail));
}

}  // namespace marlo::musicxml
