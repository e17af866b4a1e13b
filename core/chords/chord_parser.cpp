/*
 * Reads a chord symbol from left to right with one cursor: root, accidental, type, then after a
 * slash the bass and its accidental. Each step consumes what it recognises and leaves the rest to
 * the next, so their order in the constructor is the grammar. Faults don't stop the reading; they
 * set a flag, and a default value stands in.
 */
#include "core/chords/chord_parser.h"

#include <algorithm>
#include <array>

#include "core/base/log.h"
#include "core/base/text.h"

namespace marlo {
namespace {

struct Suffixes {
  TYPE_CHORD type;
  // Unused places are empty strings, which the search must skip, since an empty pattern would
  // match any text.
  std::array<std::string_view, 4> patterns;
};

// The first pattern that matches decides, so each stands before the shorter ones that it begins with.
constexpr auto kSuffixes = std::to_array<Suffixes>({
    {TYPE_CHORD::Minor7Flat5, {"m7b5", "mi7b5"}},
    {TYPE_CHORD::Minor11, {"m11"}},
    {TYPE_CHORD::Major9, {"maj9"}},
    {TYPE_CHORD::Major7, {"maj7", "ma7"}},
    {TYPE_CHORD::Major, {"maj", "ma"}},
    {TYPE_CHORD::Minor9, {"m9", "9m", "mi9", "min9"}},
    {TYPE_CHORD::Minor7, {"m7", "7m", "mi7", "min7"}},
    {TYPE_CHORD::Minor6, {"m6", "6m", "mi6", "min6"}},
    {TYPE_CHORD::Minor13, {"m13", "13m", "mi13", "min13"}},
    {TYPE_CHORD::Minor, {"min", "mi", "m"}},
    {TYPE_CHORD::Diminished7, {"dim7", "o7"}},
    {TYPE_CHORD::Diminished, {"dim", "o"}},
    {TYPE_CHORD::Add4, {"add4"}},
    {TYPE_CHORD::Add9, {"add9"}},
    {TYPE_CHORD::Sus2, {"sus2"}},
    {TYPE_CHORD::Sus9, {"sus9", "9sus"}},
    {TYPE_CHORD::Sus4, {"sus4", "sus"}},
    {TYPE_CHORD::SeventhSus4, {"7sus4", "7sus"}},
    {TYPE_CHORD::Thirteenth, {"13"}},
    {TYPE_CHORD::Eleventh, {"11"}},
    {TYPE_CHORD::Ninth, {"9"}},
    {TYPE_CHORD::SeventhFlat9, {"7b9"}},
    {TYPE_CHORD::Augmented7, {"7#5", "aug7", "+7", "7+"}},
    {TYPE_CHORD::Seventh, {"7"}},
    {TYPE_CHORD::SixthNinth, {"69"}},
    {TYPE_CHORD::Sixth, {"6"}},
    {TYPE_CHORD::Flat5, {"b5", "5b"}},
    {TYPE_CHORD::Fifth, {"5"}},
    {TYPE_CHORD::Third, {"3"}},
    {TYPE_CHORD::Second, {"2"}},
    {TYPE_CHORD::Fourth, {"4"}},
    {TYPE_CHORD::Augmented, {"aug", "+"}},
});

// The music signs in UTF-8: one lead byte, then two that tell them apart.
constexpr std::string_view kSignLead = "\xE2";
constexpr std::string_view kSharpSignTail = "\x99\xAF";
constexpr std::string_view kFlatSignTail = "\x99\xAD";

// Changes ASCII letters only, so the bytes of a music sign pass through as they are.
char lowered(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

ParserChordName::ParserChordName(std::string_view text) : text_(text) {
  result_.step = parseNote();
  // Read before the type, so the b in "Cb5" goes to the root and leaves the type "5".
  result_.accidental = parseAccidential();
  result_.type = parseTypeChord();
  result_.hasBass = accept("/");
  if (result_.hasBass) {
    result_.bassStep = parseNote();
    result_.bassAccidental = parseAccidential();
  }
  // Whatever no step consumed is a fault. "Cm7x" is still Cm7, but with the error flag set.
  if (!rest().empty()) error();
}

uint8_t ParserChordName::parseNote() {
  constexpr std::string_view kLetters = "cdefgab";
  size_t step = rest().empty() ? kLetters.npos : kLetters.find(lowered(rest().front()));
  if (step == kLetters.npos) {
    error();
    step = 0;
  }
  // Steps over a bad letter too, so "?m" is read as Cm with an error. The fault is reported before
  // this, while the cursor still points at the bad byte. On empty text the cursor ends up past the
  // end, which `rest` allows for.
  ++position_;
  return static_cast<uint8_t>(step);
}

ACCIDENTIAL ParserChordName::parseAccidential() {
  if (accept("#")) return ACCIDENTIAL::Sharp;
  // Case matters here, unlike in the note: "bb" is B flat, but in "BB" the second letter is left
  // over and becomes a fault.
  if (accept("b")) return ACCIDENTIAL::Flat;
  if (!accept(kSignLead)) return ACCIDENTIAL::None;
  if (accept(kSharpSignTail)) return ACCIDENTIAL::Sharp;
  if (accept(kFlatSignTail)) return ACCIDENTIAL::Flat;
  // Two bytes must be left before both can be logged. They are not consumed, so the constructor
  // will normally report them again as leftover text.
  if (const std::string_view tail = rest(); tail.size() >= kSharpSignTail.size()) {
    MARLO_WARNING((std::string{tail[0], ' ', tail[1]}));
  }
  error();
  return ACCIDENTIAL::None;
}

TYPE_CHORD ParserChordName::parseTypeChord() {
  // For "m7" the entry "m7b5" fails, as too little text is left, and "m7" is reached before the
  // bare "m". With "m" first, the 7 would be left over as a fault.
  for (const Suffixes& suffixes : kSuffixes) {
    for (const std::string_view pattern : suffixes.patterns) {
      if (!pattern.empty() && isEqualString(pattern)) return suffixes.type;
    }
  }
  return TYPE_CHORD::Major;
}

bool ParserChordName::isEqualString(std::string_view pattern) {
  const std::string_view next = rest().substr(0, pattern.size());
  // Near the end `next` can be shorter than the pattern. Giving both ends makes unequal lengths a
  // mismatch and keeps the comparison within the text.
  const bool matches = std::equal(next.begin(), next.end(), pattern.begin(), pattern.end(),
                                  [](char written, char wanted) { return lowered(written) == wanted; });
  if (matches) position_ += pattern.size();
  return matches;
}

void ParserChordName::error() {
  result_.error = true;
  MARLO_WARNING(text_ + " [" + std::to_string(position_) + "] => " + std::string(rest().substr(0, 1)));
}

std::string_view ParserChordName::rest() const {
  // `substr` throws when its start lies past the end, so the cursor is limited to the size.
  return std::string_view(text_).substr(std::min(position_, text_.size()));
}

bool ParserChordName::accept(std::string_view bytes) {
  const bool matches = rest().starts_with(bytes);
  if (matches) position_ += bytes.size();
  return matches;
}

// The parser lives until the end of this statement, long enough for its result to be copied.
void parseChordName(std::string_view text, ChordName& name) { name = ParserChordName(text).result(); }

}  // namespace marlo
