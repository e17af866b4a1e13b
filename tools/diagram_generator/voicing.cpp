/*
 * Converts voicings to and from text through one shared digit table, where a value sits at index
 * value + 1, so that x is -1 and f is 15, and measures and compares their frets.
 */
#include "tools/diagram_generator/voicing.h"

#include <algorithm>

namespace diagram_generator {
namespace {

/// The character of each value from -1 up.
constexpr std::string_view kDigits = "x0123456789abcdef";

std::vector<int> valuesOf(std::string_view digits) {
  std::vector<int> values;
  for (const char digit : digits) values.push_back(static_cast<int>(kDigits.find(digit)) - 1);
  return values;
}

std::string digitsOf(const std::vector<int>& values) {
  std::string digits;
  for (const int value : values) digits += kDigits.at(value + 1);
  return digits;
}

}  // namespace

int Voicing::lowestFret() const {
  int lowest = highestFret();
  for (const int fret : frets) {
    if (fret > 0) lowest = std::min(lowest, fret);
  }
  return lowest;
}

// Needs at least one string, since the largest element is dereferenced; the 0 covers a voicing
// whose strings are all muted.
int Voicing::highestFret() const { return std::max(0, *std::max_element(frets.begin(), frets.end())); }

bool Voicing::overlaps(const Voicing& other) const {
  // Both voicings need the same number of strings. For example, x32010 overlaps 332010 but not
  // x32013.
  return std::equal(frets.begin(), frets.end(), other.frets.begin(),
                    [](int a, int b) { return a == b || a == kMutedString || b == kMutedString; });
}

std::string Voicing::toText() const { return digitsOf(frets) + "-" + digitsOf(fingers); }

Voicing voicingFromText(std::string_view text) {
  const size_t dash = text.find('-');
  Voicing voicing;
  // Without a dash, npos as the length takes the whole text.
  voicing.frets = valuesOf(text.substr(0, dash));
  if (dash != text.npos) voicing.fingers = valuesOf(text.substr(dash + 1));
  // Fingers left out are filled in, so 321003 gets six kNoFinger entries.
  voicing.fingers.resize(voicing.frets.size(), kNoFinger);
  return voicing;
}

}  // namespace diagram_generator
