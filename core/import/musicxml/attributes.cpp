// The "attributes" element: divisions, key, time, clef, tuning and transposition.

#include <algorithm>
#include <array>
#include <string>

#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/time_change.h"
#include "core/import/musicxml/measure_elements.h"

namespace marlo::musicxml {
namespace {

// Pairs a text as the file spells it with what the reader makes of it.
template <typename Meaning>
struct Word {
  std::string_view text;
  Meaning meaning;
};

// A listed mode other than "major" reads as minor. A mode that is not listed, or none at all,
// leaves the caller's default.
constexpr auto kModeIsMajor =
    std::to_array<Word<bool>>({{"major", true}, {"minor", false}, {"(Unknown)", false}, {"none", false}});
// "none" gives an empty name, which parse_clef takes as no clef to add.
constexpr auto kClefOfSign = std::to_array<Word<std::string_view>>(
    {{"G", "G"}, {"F", "F"}, {"C", "C"}, {"TAB", "tab"}, {"percussion", "percussion"}, {"none", ""}});
// Searched by meaning rather than by text: the octave count finds the suffix for the clef's name.
constexpr auto kOctavesOfMark =
    std::to_array<Word<int>>({{"_15", -2}, {"_8", -1}, {"", 0}, {"^8", 1}, {"^15", 2}});

void warnOfWord(const char* complaint) { MARLO_WARNING(complaint); }

// Makes a rule for readChildren that looks the element's text up, matching it exactly. A text that
// is not found warns and leaves `meaning` as the caller set it. The rule keeps references to the
// table and to `meaning`, so both must outlive it.
template <typename Meaning, size_t kCount>
auto wordInto(std::string_view element, const std::array<Word<Meaning>, kCount>& words, Meaning& meaning,
              const char* complaint) {
  return on(element, [&words, &meaning, complaint](Node node) {
    for (const Word<Meaning>& word : words) {
      if (word.text != valueText(node)) continue;
      meaning = word.meaning;
      return;
    }
    warnOfWord(complaint);
  });
}

auto unhandled(std::string_view where) {
  return otherwise([where](Node) { warnUnhandled(where); });
}

// Each staff gets a key of its own, because each may have a different transposition.
void parse_key(ScoreTree& part, Node node) {
  int fifths = 0;
  bool major = true;
  readChildren(node, intInto("fifths", fifths), wordInto("mode", kModeIsMajor, major, "NOT HANDLED KEY MODE"),
               passOver("cancel"), unhandled(" in key"));
  part.forStaves(staffNumberOf(node), [&](StaffTree& tree) {
    auto key = std::make_unique<KeySignatureChange>(fifths, major);
    // Whole octaves leave the key's name alone, so -12 or 24 changes nothing, while -2 moves the
    // key.
    if (tree.transposition % 12 != 0) key->tunePitch(tree.transposition);
    // Taken after the key has been moved, so it describes the key as it sounds. rootName uses it
    // to choose between flats and sharps. A key without accidentals does not count as flat.
    tree.flatKey = !key->usesSharps() && !key->getAccidentals().empty();
    tree.addDrawable(std::move(key), part.position.now());
  });
}

// A missing child counts as 4. A sum such as "3+2" in "beats" has become 5 by the time it gets
// here.
void parse_time(ScoreTree& part, Node node) {
  int beats = 4;
  int beatType = 4;
  readChildren(node, intInto("beats", beats), intInto("beat-type", beatType), passOver("senza-misura"),
               unhandled(" in time"));
  part.addMetaDrawable(TimeChange(truncated<unsigned>(beats), truncated<unsigned>(beatType)),
                       staffNumberOf(node));
}

void parse_clef(ScoreTree& part, Node node) {
  std::string_view sign;
  int octaves = 0;
  readChildren(node, wordInto("sign", kClefOfSign, sign, "CLEF NOT HANDLED"),
               intInto("clef-octave-change", octaves), passOver("line"), unhandled(" in clef"));
  // Empty for a missing sign, an unknown one and "none" alike; the staff then keeps the clef it
  // had.
  if (sign.empty()) return;
  std::string name(sign);
  // A sign "G" with an octave change of -1 becomes "G_8". A change of more than two octaves finds
  // no mark, warns and keeps the plain name.
  const auto mark = std::find_if(kOctavesOfMark.begin(), kOctavesOfMark.end(),
                                 [&](const Word<int>& word) { return word.meaning == octaves; });
  if (mark != kOctavesOfMark.end()) {
    name += mark->text;
  } else {
    MARLO_WARNING("NOT HANDLE OCTACHANGE");
  }
  part.addMetaDrawable(KeyChange(name), staffNumberOf(node));
}

int parse_tuning(Node node) {
  return parse_pitch(node, {"tuning-step", "tuning-alter", "tuning-octave"}).midi;
}

// Lines count from 1 and may come in any order. The list grows to the highest line seen, and a
// line that the file leaves out keeps the pitch 0.
void parse_staffdetails(ScoreTree& part, Node node) {
  std::vector<int> lowestFirst;
  const auto readString = [&](Node string) {
    const auto line = truncated<size_t>(string.attribute("line").as_int());
    const int pitch = parse_tuning(string);
    // A missing "line" attribute reads as 0 and ends here. The upper bound keeps a huge number in
    // the file from sizing the list.
    if (line < 1 || line > limits::kMaxXmlStrings) return;
    lowestFirst.resize(std::max(lowestFirst.size(), line));
    lowestFirst[line - 1] = pitch;
  };
  readChildren(node, on("staff-tuning", readString), passOver("staff-lines", "staff-size"));
  if (lowestFirst.empty()) return;
  // setTuning gets the pitches in reverse, with the highest line first. All staves of the part get
  // the same tuning.
  for (const auto& tree : part.staves) tree->staff->setTuning({lowestFirst.rbegin(), lowestFirst.rend()});
}

/// The notes and keys that follow are moved as they are read, so the interval may change within a piece.
void parse_transpose(ScoreTree& part, Node node) {
  int semitones = 0;
  int octaves = 0;
  readChildren(node, intInto("chromatic", semitones), intInto("octave-change", octaves),
               passOver("diatonic"));
  // A "chromatic" of -2 with an "octave-change" of -1 gives -14. The sum is formed in double, so a
  // large octave count cannot overflow an int on the way.
  part.forStaves(staffNumberOf(node),
                 [&](StaffTree& tree) { tree.transposition = truncated(semitones + 12.0 * octaves); });
}

}  // namespace

void parse_attributes(ScoreTree& part, Node attributes) {
  // The format puts the transposition after the key that it applies to.
  for (const Node transpose : attributes.children("transpose")) parse_transpose(part, transpose);
  // "transpose" is passed over because the loop above has dealt with it; without that entry each
  // one would warn here.
  readChildren(attributes, intInto("divisions", part.divisions), into(part, "key", parse_key),
               into(part, "time", parse_time), into(part, "clef", parse_clef),
               into(part, "staff-details", parse_staffdetails),
               passOver("transpose", "staves", "measure-style", "instruments"));
}

}  // namespace marlo::musicxml
