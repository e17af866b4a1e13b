/*
 * Tests chord names in both directions: text parsed into a ChordName, and a ChordName turned back
 * into text, a numeric code, an identifier or a list of notes. The helper chord() runs the parser,
 * so tests of ChordName mostly rest on the parser as well. The parser tests then cover its
 * alternative spellings and what it reports and keeps when the text is faulty.
 */
#include "core/chords/chord_name.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/chords/chord_parser.h"
#include "tests/support/log_capture.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

ChordName chord(std::string_view text) { return ParserChordName(text).result(); }

TEST(ChordName, CodeTellsRootTypeAndBass) {
  // The code is (root + 10) * 10000 + type * 100, plus bass + 10 if there is a bass. B7b9/Bb has
  // root 11, type 31 and bass 10, hence 213120. The code does not hold the spelling, so flats read
  // back as sharps.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"C", 100000, "C"},   {"Am7", 190400, "Am7"}, {"C/E", 100014, "C/E"}, {"B7b9/Bb", 213120, "B7b9/A#"},
      {"Db", 110000, "C#"}, {"B#", 100000, "C"},    {"Cb", 210000, "B"},    {"A/B", 190021, "A/B"},
  };
  for (const auto& [text, code, readBack] : cases) {
    EXPECT_EQ(chord(text).toHashCode(true), code) << text;
    // Without the bass, the last two digits are zero.
    EXPECT_EQ(chord(text).toHashCode(false), code / 100 * 100) << text;
    EXPECT_EQ(ChordName(code).toString(), readBack);
  }
  // The root digits 22 stand for 12, one past B, and the name is still written with a C.
  EXPECT_EQ(ChordName(220300).toString(), "C5");
}

TEST(ChordName, SpellsItselfAsAnIdentifier) {
  EXPECT_EQ(ChordName().toStringForCpp(), "C");
  // A sharp becomes d, and an underscore stands before the type and in place of the slash, since
  // neither # nor / may appear in an identifier.
  EXPECT_EQ(chord("C#m7/F#").toStringForCpp(), "Cd_m7_Fd");
  EXPECT_EQ(chord("Bb/F").toStringForCpp(), "Bb_F");
}

TEST(ChordName, TransposesRootAndBassAndKeepsFlats) {
  // Semitones wrap in both directions: C moved by -14 lands on 10, which is A#. INT_MAX leaves 7
  // when divided by 12, so B moves to 18 - 12 = 6, F#. Adding it to the root before reducing it
  // would overflow.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Bb", 2, "C"},       {"Eb", 3, "Gb"},      {"F", 1, "F#"},       {"Cm", -14, "A#m"},
      {"Cb", 0, "Cb"},      {"C/E", 2, "D/F#"},   {"Eb/G", 3, "Gb/Bb"}, {"C/Bb", 5, "F/Eb"},
      {"C/Bb", 3, "D#/C#"}, {"B", INT_MAX, "F#"},
  };
  for (const auto& [text, semitones, expected] : cases) {
    ChordName name = chord(text);
    name.tunePitch(semitones);
    EXPECT_EQ(name.toString(), expected) << text << " by " << semitones;
  }
}

TEST(ChordName, TonesWrapAroundTwoOctaves) {
  EXPECT_THAT(chord("B").getListNote(), ElementsAre(11, 15, 18));
  // Tones from 24 upwards start again at 0. The last two would be 11 + 14 = 25 and 11 + 17 = 28,
  // and become 1 and 4.
  EXPECT_THAT(chord("Bm11").getListNote(), ElementsAre(11, 14, 18, 21, 1, 4));
  EXPECT_THAT(chord("G13").getListNote(), ElementsAre(7, 11, 14, 17, 21, 0, 3));
}

TEST(ChordName, UnknownTypesHaveOnlyARoot) {
  const test::LogCapture log;
  EXPECT_THAT(ChordName(2, TYPE_CHORD::Unknown).getListNote(), ElementsAre(2));
  EXPECT_EQ(toStringType(TYPE_CHORD::Unknown), "CHORD_unknowed");
  EXPECT_EQ(toStringType(static_cast<TYPE_CHORD>(33)), "");
  // The number 33, beyond the known types, gives an empty name and adds no warning.
  EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("CHORD_unknowed")));
}

TEST(ChordParser, ReadsBackEveryType) {
  for (int type = 0; type < kChordTypeCount; ++type) {
    const std::string text = ChordName(6, static_cast<TYPE_CHORD>(type)).toString() + "/Bb";
    // Root 6 gives 16 and the bass B flat, 10, gives 20. Type 4 must therefore come back as
    // 160420.
    EXPECT_EQ(chord(text).toHashCode(true), 160020 + 100 * type) << text;
    EXPECT_FALSE(chord(text).error) << text;
  }
}

TEST(ChordParser, KnowsOtherSpellingsInEitherCase) {
  // Case does not separate major from minor: "CM7" is read as C minor 7, and major needs the
  // letters "maj" or "ma". In "bbmi7b5" the first b is the note and the second its flat.
  const std::pair<const char*, const char*> cases[] = {
      {"c", "C"},         {"CM7", "Cm7"},        {"AMAJ7", "Amaj7"}, {"Ama", "A"},      {"Amin", "Am"},
      {"A7m", "Am7"},     {"C6m", "Cm6"},        {"Cmi13", "Cm13"},  {"Gsus", "Gsus4"}, {"G7sus", "G7sus4"},
      {"G9sus", "Gsus9"}, {"C7#5", "Caug7"},     {"C+7", "Caug7"},   {"C+", "Caug"},    {"Co7", "Cdim7"},
      {"C5b", "Cb5"},     {"bbmi7b5", "Bbm7b5"}, {"E♭o", "Ebdim"},   {"d/f♯", "D/F#"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(chord(text).toString(), expected);
    EXPECT_FALSE(chord(text).error) << text;
  }
  // A b right after the root belongs to the root, so this is the fifth chord on C flat. "C5b"
  // above is the way to write a flat fifth on C.
  EXPECT_EQ(chord("Cb5").type, TYPE_CHORD::Fifth);
}

TEST(ChordParser, ReportsFaultsAndReadsOn) {
  // Unreadable characters are reported with their position and skipped, and what follows still
  // counts: "Hm" falls back to the root C but keeps the minor. A slash with nothing after it gives
  // the bass C.
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      {"", "C", {" [0] => "}},
      {"Hm", "Cm", {"Hm [0] => H"}},
      {"Hx", "C", {"Hx [0] => H", "Hx [1] => x"}},
      {"Dm7x", "Dm7", {"Dm7x [3] => x"}},
      {"D/", "D/C", {"D/ [2] => "}},
      {"C\xE2", "C", {"[2] => "}},
      {"C\xE2\x80\xA6", "C", {"\x80 \xA6", "[2] => \x80", "[2] => \x80"}},
  };
  for (const auto& [text, expected, messages] : cases) {
    const test::LogCapture log;
    // The name starts with a sharp, a seventh and a bass, so anything that the parser fails to
    // reset shows up in the result.
    ChordName name = chord("F#7/A");
    parseChordName(text, name);
    EXPECT_EQ(name.toString(), expected);
    EXPECT_TRUE(name.error) << text;
    // The sizes must agree before the loop below indexes the warnings.
    ASSERT_EQ(log.warnings().size(), messages.size()) << text;
    for (size_t index = 0; index < messages.size(); ++index)
      EXPECT_THAT(log.warnings()[index], EndsWith(messages[index]));
  }
}

}  // namespace
}  // namespace marlo
