/*
 * Checks how the LilyPond reader expands variables, applies settings, finds included files and
 * stops at its limits. Most texts are read with expectNotes or notesOf and compared as
 * "pitch@onset" in quarters, where a plain c is 48. Texts that must be refused go through errorOf,
 * which yields the message. The include tests build a temporary folder tree first, and the warning
 * tests hold a LogCapture during the reading.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/io/lily/lily_reader.h"
#include "core/io/payload.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tests/core/io/reading.h"
#include "tests/support/log_capture.h"
#include "tests/support/repeated.h"
#include "tests/support/temp_folder.h"

namespace marlo {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(LilyVariables, StandForTheirText) {
  // A name stands for its text and not for finished music: \kick8 becomes "c,8", an eighth at 36.
  // It is looked up where it is used, so x may name a y defined later, while a redefinition of x
  // that names x gets the earlier text and one without an earlier text adds nothing. The music
  // function takes d and e as its arguments, leaving f to follow its two c. A command the reader
  // knows, such as \deadNote, wins over a definition of that name.
  expectNotes({
      {R"(tune = { c d } \tune \tune)", "48@0 50@1 48@2 50@3"},
      {R"(kick = c, hat = fis, \kick8 <\kick \hat>)", "36@0 36+42@0.5"},
      {R"("my tune" = { c } tunes = { d } \"my tune" \tunes-. \\tunes)", "48@0 50@1"},
      {R"(x = { c } \x x = d \x)", "48@0 50@1"},
      {R"(d_a = { c'4 } s_b = { d } \d_a \s_b)", "60@0 50@1"},
      {R"(x = { c } x = { \x d } \x)", "48@0 50@1"},
      {R"(x = { \y } y = { c } \x)", "48@0"},
      {R"(x = { \x c } \x)", "48@0"},
      {"x = { c\n d } % \\x\n %{ \\x %} \\x", "48@0 50@1"},
      {R"(twice = #(define-music-function (a b) (x? y?) #{ c c #}) \twice d e f)", "48@0 48@1 53@2"},
      {R"(deadNote = { e } \deadNote c)", "48@0"},
      {R"(\header { opus = 27 } short = 8 c d\short e)", "48@0 50@1 52@1.5"},
  });
}

// The text is expanded a chunk at a time.
TEST(LilyVariables, AreFoundWhereverTheyStand) {
  // Widening the gap by one character at a time moves the names, braces and comment marks across
  // the chunk boundaries.
  for (size_t width = 1; width < 140; ++width) {
    const std::string gap(width, ' ');
    expectNotes({{gap + R"(one = { c }two = { \one)" + gap + R"(d }\two\one)", "48@0 50@1 48@2"},
                 {"x = {" + gap + R"(c %{ d %} \y } y = { e } \x)", "48@0 52@1"}});
  }
}

TEST(LilyVariables, SomeNamesSetThePartOrTheStaff) {
  const auto part = convert_from_single_lily(R"(program = 25 volume = 90 \capo 2 \transposition bes c)", "");
  EXPECT_EQ(part->getProgram(), 25);
  EXPECT_EQ(part->volume, 90u);
  EXPECT_EQ(part->getCapo(), 2);
  EXPECT_EQ(part->getStaffs()[0]->getTranspo(), -2);
  // The numbers count semitones from middle C: 60 - 17 = 43 down to 60 - 32 = 28. The chord form
  // lists the strings from low to high, yet has to give the same order as the others.
  for (const std::string bass : {"#bass-tuning", "#'(-17 -22 -27 -32)", R"(\stringTuning <e,, a,, d, g,>)"}) {
    const auto tuned = convert_from_single_lily(R"(\set Staff.stringTunings = )" + bass + " c", "");
    EXPECT_THAT(tuned->getTuning(), ElementsAre(43, 38, 33, 28)) << bass;
    // Only the final c may reach the staff; the pitches of the tuning are not music.
    EXPECT_EQ(tuned->getStaffs()[0]->getDrawables().size(), 1u) << bass;
  }
}

TEST(LilyIncludes, AreReadInPlaceAndOnlyFromInsideTheFolder) {
  const TempFolder folder;
  const std::string songs = folder / "songs";
  std::filesystem::create_directories(songs + "/sub");
  save_whole_file(songs + "/sub/tune.ly", "tune = { d } c");
  save_whole_file(songs + "/self.ly", R"(\include "self.ly")");
  save_whole_file(folder / "secret.ly", "e");
  // Two links lead out of the songs folder, one to a file and one to the parent folder, while the
  // third points to a file inside it. Only the last may be followed.
  std::filesystem::create_symlink(folder / "secret.ly", songs + "/secret.ly");
  std::filesystem::create_directory_symlink(folder.path(), songs + "/up");
  std::filesystem::create_symlink(songs + "/sub/tune.ly", songs + "/tune.ly");

  EXPECT_EQ(notesOf(R"(\include "sub/tune.ly" \tune)", songs), "48@0 50@1");
  // The included text lands inside the definition of x, so its c sounds when x is used, and its
  // own tune is defined but not played.
  EXPECT_EQ(notesOf(R"(x = { \include "sub/tune.ly" } \x)", songs), "48@0");
  EXPECT_EQ(notesOf(R"(\include "tune.ly" \tune)", songs), "48@0 50@1");
  // A file that includes itself has to end in an error, not in endless reading.
  EXPECT_THAT(errorOf([&] { notesOf(R"(\include "self.ly")", songs); }), HasSubstr("included files"));
  for (const std::string& outside : std::vector<std::string>{
           "../secret.ly", "sub/../../secret.ly", folder / "secret.ly", "secret.ly", "up/secret.ly"}) {
    const LogCapture log;
    // For the absolute path the search folder is the root, which does contain the file. It is
    // refused all the same, so being absolute is reason enough.
    const std::string searched = outside.starts_with('/') ? "/" : songs;
    EXPECT_EQ(notesOf("\\include \"" + outside + "\" \\include this-should-fail.ly c", searched), "48@0");
    EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("FAILED TO LOAD INCLUDE FROM LILY:<" + outside + ">")));
  }
}

TEST(LilyIncludes, LilyPondsPitchNameFilesChooseTheirLanguage) {
  const LogCapture log;
  // The same letters depend on the language: b is 58 in German and h is 59. In the last case the
  // restore also undoes the language chosen by the include, so bes is read in the default one
  // again.
  expectNotes({
      {R"(\include "english.ly" cs bf gs)", "49@0 58@1 56@2"},
      {R"(\include "deutsch.ly" b h fis)", "58@0 59@1 54@2"},
      {R"(\include "italiano.ly" re sold sib)", "50@0 56@1 58@2"},
      {R"(\include "arabic.ly" sib)", "58@0"},
      {R"(\include "catalan.ly" dod \include "espanol.ly" reb \include "portugues.ly" las)",
       "49@0 49@1 58@2"},
      {R"(\include "english.ly" \include "nederlands.ly" cis bes)", "49@0 58@1"},
      {R"(\include "svenska.ly" \include "norsk.ly" \include "suomi.ly" \include "vlaams.ly" re)", "50@0"},
      {R"(\languageSaveAndChange english \include "deutsch.ly" b \languageRestore bes)", "58@0 58@1"},
  });
  EXPECT_THAT(log.warnings(), testing::Each(Not(HasSubstr("INCLUDE"))));

  // A file of that name that is found is read, and chooses nothing.
  const TempFolder folder;
  save_whole_file(folder / "english.ly", "d");
  // The pitch cs would be 49 in English. Here it is 47, which shows that the default language
  // still holds.
  EXPECT_EQ(notesOf(R"(\include "english.ly" cs)", folder.path()), "50@0 47@1");
  EXPECT_EQ(notesOf(R"(\include "français.ly" cs)", folder.path()), "47@0");
}

TEST(LilyLimits, ANumberTooLargeForItsFieldIsRefused) {
  // Several of these values would look harmless after wrapping in 32 bits: 4294967298 would become
  // 2 and 4294967297 would become 1. 2147483648 is one more than a signed 32-bit integer can hold.
  // The last message shows only ten digits, because reading stops once the number is too large.
  const std::vector<Case> cases = {
      {R"(\repeat unfold 4294967298 { c'4 })", "Number too large: 4294967298"},
      {R"(\repeat unfold 2147483648 { c'4 })", "Number too large: 2147483648"},
      {R"({ c'4*4294967297 d'4 })", "Number too large: 4294967297"},
      {R"(c'4*1/4294967297)", "Number too large: 4294967297"},
      {R"(\tuplet 4294967299/2 { c'4 })", "Number too large: 4294967299"},
      {R"(c'4-4294967297)", "Number too large: 4294967297"},
      {R"(c' #(ly:make-duration 4294967298 0))", "Number too large: 4294967298"},
      {R"(c'4 \repeat unfold 99999999999999999999 { c'4 })", "Number too large: 9999999999"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text), message) << text;
}

TEST(LilyLimits, HostileTextsEndAtANamedLimit) {
  // Each definition uses the one before it twice, so the text doubles 60 times. Unchecked, 5000
  // bytes would grow to 5000 * 2^60.
  const std::string doubling = repeated(R"(x = { \x \x } )", 60);
  // Each text is short but would cost far more in depth, size or time, and the expected words tell
  // which limit ended it. The check is on the wording, so a text stopped by a different limit
  // fails.
  const std::vector<Case> cases = {
      {repeated("{", 5000), "levels of nesting"},
      {"c" + repeated("(", 5000), "levels of nesting"},
      {repeated(R"(\stringTuning )", 5000), "levels of nesting"},
      {R"(\layout )" + repeated("{", 5000), "levels of nesting"},
      {repeated("#'", 5000), "levels of nesting"},
      {"x = \"" + repeated("a", 5000) + "\" " + doubling, "bytes of text"},
      {R"(\repeat unfold 2000000000 c)", "notes and elements"},
      {R"(\repeat unfold 100000 { c^")" + repeated("a", 5000) + "\" }", "notes and elements"},
      {R"(\grace { )" + repeated("c ", 500) + R"(} \repeat unfold 100000 c)", "notes and elements"},
      {"<<" + repeated("c ", 5000) + ">>", "staves and parts"},
      {"<" + repeated("c ", 5000) + ">", "too many notes"},
      {repeated("q", 20000), "read twice"},
  };
  for (const auto& [text, limit] : cases) EXPECT_THAT(errorOf(text), HasSubstr(limit)) << text.substr(0, 40);
}

TEST(LilyLimits, AFloodOfWarningsIsCutShortToAFewAndTheirCount) {
  // A warning of another kind after the flood is still written.
  const std::string text = repeated(R"(\foo )", 2000) + R"(\new Nothing { c })";
  // The same text is read directly and through a manager, since both ways have to shorten the log.
  const std::vector<std::function<void()>> readings = {
      [&] { EXPECT_EQ(notesOf(text), "48@0"); },
      [&] {
        AbstractScoreManager manager(false);
        addScores(manager, {text});
        EXPECT_EQ(manager.scores->parts.size(), 1U);
      },
  };
  for (const auto& read : readings) {
    const LogCapture log;
    read();
    const std::vector<std::string> warnings = log.warnings();
    // There are 10 lines for \foo, one for Nothing and one with the count, 2000 - 10 = 1990. A
    // wrong size ends the test here, before the indexing below.
    ASSERT_EQ(warnings.size(), limits::kMaxLinesPerLogStatement + 2);
    EXPECT_THAT(warnings.front(), EndsWith("Unknown command:foo"));
    EXPECT_THAT(warnings[limits::kMaxLinesPerLogStatement], EndsWith("Unknown new symbol:<Nothing>"));
    EXPECT_THAT(warnings.back(), EndsWith(" left out 1990 more lines from here"));
  }
}

TEST(LilyLimits, LoopsEndWhereNothingCanBeRead) {
  // Each text leaves a block or list open or closes it with the wrong sign. The reader has to move
  // on or reach the end of the text instead of waiting for the right one, and the notes outside
  // the damaged piece are kept.
  expectNotes({
      {R"(c \layout { >> '( \context { >> )", "48@0"},
      {R"(c \markup { '( } d)", "48@0 50@1"},
      {R"(c \set stringTunings = #'(1 2)", "48@0"},
  });
}

}  // namespace
}  // namespace marlo
