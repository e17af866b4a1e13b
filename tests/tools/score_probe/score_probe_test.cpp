/*
 * Runs the probe program on songs saved to a temporary file and checks what it prints and its exit
 * status. Most checks go through one helper that returns both as a list of lines; the last test
 * captures standard error through a shell.
 */
#include <gmock/gmock.h>

#include "core/base/files.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

/// The lines of standard output, then the exit status.
std::vector<std::string> probe(const std::string& command, const std::string& text) {
  const test::TempFolder folder;
  save_whole_file(folder / "song.ly", text);
  test::ChildProcess program({SCORE_PROBE, command, folder / "song.ly"});
  std::vector<std::string> lines;
  while (const auto line = program.readLine()) lines.push_back(*line);
  // The output is read to its end before waiting, since a child blocked on a full pipe would not
  // exit.
  lines.push_back("exit " + std::to_string(program.wait()));
  return lines;
}

TEST(ScoreProbe, ListsWrittenNotesEventsAndText) {
  // The grace note and the repetition add no lines, and the tied c counts once. It lasts 0.5 + 1
  // quarters, so e starts at 1.5. In the second score the capo raises g from 55 to 57.
  EXPECT_THAT(probe("notes", R"(\score { \grace d \repeat volta 2 { c8~ c4 e } } \score { \capo 2 g })"),
              ElementsAre("1\t0.0000\t48", "1\t1.5000\t52", "2\t0.0000\t57", "exit 0"));
  EXPECT_THAT(probe("events", "program = 5 c"),
              ElementsAre(MatchesRegex("3000.000\t1\t5\t48\t127\t[0-9.]+"), "exit 0"));
  EXPECT_THAT(probe("lily", "cis'2"), Contains(HasSubstr("<cis' >2")));
}

TEST(ScoreProbe, AFailureLeavesStandardOutputEmpty) {
  EXPECT_THAT(probe("load", "c d"), ElementsAre("exit 0"));
  EXPECT_THAT(probe("notes", "{ c"), ElementsAre("exit 1"));
  EXPECT_THAT(probe("load", ""), ElementsAre("exit 1"));
}

TEST(ScoreProbe, SaysOnStandardErrorWhyNothingWasLoaded) {
  const test::TempFolder folder;
  save_whole_file(folder / "song.ly", "{ c");
  // The first argument after the script becomes $0, here the file for the errors, and the rest
  // form the command in "$@".
  test::ChildProcess program(
      {"sh", "-c", R"("$@" 2>"$0")", folder / "errors", SCORE_PROBE, "load", folder / "song.ly"});
  EXPECT_EQ(program.wait(), 1);
  EXPECT_THAT(read_whole_file(folder / "errors"), HasSubstr("song.ly: expected }"));
}

}  // namespace
