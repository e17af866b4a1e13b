/*
 * Turns the note names and accidental suffixes of the pitch languages into steps and semitones.
 * The value of the language picks one row of a table that pairs a list of names with a list of
 * suffixes; languages with the same spelling share lists. A note is read from the scanner in two
 * calls, first the name, then the suffix, which adds to the accidental the name left.
 */
#include "core/io/lily/note_names.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "core/base/log.h"

namespace marlo {
namespace {

// The step counts scale degrees from C as 0 to B as 6, not semitones. Only a name that is altered
// by itself carries an accidental.
struct Name {
  std::string_view text;
  int step;
  int accidental = 0;
};

struct Suffix {
  std::string_view text;
  int semitones;
};

constexpr auto kLetters =
    std::to_array<Name>({{"a", 5}, {"b", 6}, {"c", 0}, {"d", 1}, {"e", 2}, {"f", 3}, {"g", 4}});
// Both "h" and "b" are step 6 here, but "b" also brings the accidental -1.
constexpr auto kGermanLetters =
    std::to_array<Name>({{"a", 5}, {"h", 6}, {"c", 0}, {"d", 1}, {"e", 2}, {"f", 3}, {"g", 4}, {"b", 6, -1}});
constexpr auto kSyllables =
    std::to_array<Name>({{"do", 0}, {"re", 1}, {"mi", 2}, {"fa", 3}, {"sol", 4}, {"la", 5}, {"si", 6}});

// Quarter tones are read and count as no accidental.
constexpr auto kDutchSuffixes =
    std::to_array<Suffix>({{"is", 1}, {"s", -1}, {"es", -1}, {"ih", 0}, {"eh", 0}});
constexpr auto kCatalanSuffixes =
    std::to_array<Suffix>({{"d", 1}, {"s", 1}, {"b", -1}, {"cs", 0}, {"cb", 0}});
constexpr auto kEnglishSuffixes = std::to_array<Suffix>({{"s", 1}, {"f", -1}, {"qs", 0}, {"qf", 0}});
constexpr auto kSpanishSuffixes = std::to_array<Suffix>({{"s", 1}, {"b", -1}, {"cs", 0}, {"cb", 0}});
constexpr auto kItalianSuffixes = std::to_array<Suffix>({{"d", 1}, {"b", -1}, {"sd", 0}, {"sb", 0}});
constexpr auto kPortugueseSuffixes = std::to_array<Suffix>({{"s", 1}, {"b", -1}});

// The spans only point at the arrays above. An empty suffix span marks a language whose
// accidentals are not read.
struct Spelling {
  std::span<const Name> names;
  std::span<const Suffix> suffixes;
};

/// In the order of LANGUAGE.
constexpr auto kSpellings = std::to_array<Spelling>({
    {kLetters, kDutchSuffixes},
    {kSyllables, kCatalanSuffixes},
    {kGermanLetters, kDutchSuffixes},
    {kLetters, kEnglishSuffixes},
    {kSyllables, kSpanishSuffixes},
    {kSyllables, kItalianSuffixes},
    {kGermanLetters, {}},
    {kSyllables, kPortugueseSuffixes},
    {kGermanLetters, {}},
    {kGermanLetters, {}},
    {kSyllables, {}},
});

struct LanguageWord {
  std::string_view word;
  LANGUAGE language;
};

constexpr auto kLanguageWords = std::to_array<LanguageWord>({
    {"nederlands", LANGUAGE::Nederlands}, {"default-language", LANGUAGE::Nederlands},
    {"catalan", LANGUAGE::Catalan},       {"deutsch", LANGUAGE::Deutsch},
    {"english", LANGUAGE::English},       {"espanol", LANGUAGE::Espanol},
    {"español", LANGUAGE::Espanol},       {"espagnol", LANGUAGE::Espanol},
    {"spanish", LANGUAGE::Espanol},       {"italiano", LANGUAGE::Italiano},
    {"arabic", LANGUAGE::Italiano},       {"french", LANGUAGE::Italiano},
    {"français", LANGUAGE::Italiano},     {"francais", LANGUAGE::Italiano},
    {"norsk", LANGUAGE::Norsk},           {"portugues", LANGUAGE::Portugues},
    {"suomi", LANGUAGE::Suomi},           {"svenska", LANGUAGE::Svenska},
    {"vlaams", LANGUAGE::Vlaams},
});

/// The pitch-name files that LilyPond ships, each named after a word of the table above.
constexpr auto kLanguageFiles = std::to_array<std::string_view>({
    "arabic.ly",
    "catalan.ly",
    "deutsch.ly",
    "english.ly",
    "espanol.ly",
    "italiano.ly",
    "nederlands.ly",
    "norsk.ly",
    "portugues.ly",
    "suomi.ly",
    "svenska.ly",
    "vlaams.ly",
});

// There is no range check, so a new language needs a row at the index that equals its enum value.
const Spelling& spellingOf(LANGUAGE language) { return kSpellings[static_cast<size_t>(language)]; }

}  // namespace

LANGUAGE language_switch(std::string_view word) {
  for (const LanguageWord& known : kLanguageWords) {
    if (known.word == word) return known.language;
  }
  MARLO_WARNING("UNHANDLE LANGUAGE:" + std::string(word));
  return LANGUAGE::Deutsch;
}

std::optional<LANGUAGE> language_of_file(std::string_view file) {
  if (std::ranges::find(kLanguageFiles, file) == kLanguageFiles.end()) return std::nullopt;
  // Every listed file without its ending is a known word, so the warning is not reached from here.
  // "arabic.ly" loses 3 characters and "arabic" selects Italiano.
  return language_switch(file.substr(0, file.size() - std::string_view(".ly").size()));
}

bool internal_base(Scanner& in, LANGUAGE language, int& step, int& accidental) {
  for (const Name& name : spellingOf(language).names) {
    if (!in.equal_eat(name.text)) continue;
    step = name.step;
    // A plain name leaves the caller's accidental alone, so it must hold a start value before the
    // call.
    if (name.accidental != 0) accidental = name.accidental;
    return true;
  }
  return false;
}

bool internal_accidental(Scanner& in, LANGUAGE language, int& accidental) {
  const std::span<const Suffix> suffixes = spellingOf(language).suffixes;
  if (suffixes.empty()) {
    MARLO_WARNING("LANGUAGE NOT HANDLE YET:" + std::to_string(static_cast<uint32_t>(language)));
  }
  for (const Suffix& suffix : suffixes) {
    if (!in.equal_eat(suffix.text)) continue;
    // Added rather than set, so suffixes pile up: two calls on the Dutch "isis" give 1 + 1 = 2.
    accidental += suffix.semitones;
    return true;
  }
  return false;
}

}  // namespace marlo
