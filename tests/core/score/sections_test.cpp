/*
 * Checks how repeated passages are found and turned into named sections. The first tests call the
 * repeat finder on plain text, where each character stands for one slice of music. The others
 * build songs from reproducible random tunes and check the spans, the marks left on the staff and
 * the log.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/elements/section.h"
#include "core/score/repeat_finder.h"
#include "tests/core/score/staff_views.h"
#include "tests/support/log_capture.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

/// Characters that all differ, from `first` on.
std::string run(int first, int length) {
  // Differing characters keep a run from repeating anything within itself.
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(first + i);
  return text;
}

TEST(RepeatFinder, PrefersMoreRepeatsAndAvoidsWhatIsUsed) {
  const std::string thrice = run(0, 20);
  const std::string twice = run(20, 30);
  const std::string text = thrice + "a" + twice + "b" + thrice + "c" + thrice + "d" + twice + "e";
  // Three repeats of 20 win over two of 30, and the names count down to 1.
  EXPECT_EQ(get_sections(text, "x", {}), NamedRuns({{"x 3", {0, 20}}, {"x 2", {52, 72}}, {"x 1", {73, 93}}}));
  // Position 60 lies in the middle run of 20, at 52 to 72. That leaves two runs of each kind, and
  // the longer one wins.
  EXPECT_EQ(get_sections(text, "x", {60}), NamedRuns({{"x 2", {21, 51}}, {"x 1", {94, 124}}}));
}

TEST(RepeatFinder, IgnoresOverlapsTheLastWindowAndTooManyRepeats) {
  EXPECT_TRUE(get_sections(std::string(40, 'x'), "x", {}).empty());
  // One more character and the window from 20 to 40 is no longer the last.
  EXPECT_EQ(get_sections(std::string(41, 'x'), "x", {}), NamedRuns({{"x 2", {0, 20}}, {"x 1", {20, 40}}}));
  std::string text;
  // The separators all differ, so no repeat can grow beyond 20.
  for (int i = 0; i < 12; ++i) text += run(0, 20) + static_cast<char>(100 + i);
  EXPECT_EQ(get_sections(text, "x", {}).size(), 12u);
  EXPECT_TRUE(get_sections(text + run(0, 20) + "z", "x", {}).empty());
}

std::vector<int> tune(unsigned seed, int length, int lowest = 60) {
  // The standard fixes the sequence of this generator, so a seed gives the same tune on every
  // platform.
  std::minstd_rand random(seed);
  std::vector<int> notes;
  while (length-- > 0) notes.push_back(lowest + static_cast<int>(random() % 12));
  return notes;
}

TEST(Sections, FindsTheChorusEvenInAnotherKeyAndMarksIt) {
  SongBuilder builder;
  auto staff = builder.part();
  const std::vector<int> verse = tune(2, 24);
  staff.notes(tune(1, 8)).notes(verse).notes(tune(3, 32)).notes(tune(4, 4)).notes(verse).notes(tune(5, 4));
  // The third chorus uses the same seed two semitones higher.
  staff.notes(tune(3, 32)).notes(tune(6, 8)).notes(tune(3, 32, 62)).notes(tune(7, 8));
  const auto song = builder.build();
  const LogCapture log;
  std::vector<std::string> found;
  for (const MarloSection& section : song->getSections()) {
    found.push_back(section.name + " " + std::to_string(section.start) + "-" + std::to_string(section.end));
  }
  // The choruses were written at 32, 96 and 136, the verses at 8 and 68. A span ends three slices early.
  EXPECT_THAT(found, ElementsAre("Intro 0-8", "verse 2 8-29", "chorus 3 32-61", "verse 1 68-89",
                                 "chorus 2 96-125", "chorus 1 136-165", "Outro 165-176"));
  EXPECT_THAT(log.lines().at(2), testing::EndsWith("chorus 3 32 => 61"));
  // Asking again must not add a second set of marks.
  song->getSections();
  EXPECT_THAT(ticksOf<Section>(staff.staff()),
              ElementsAre(0, 8, 8, 29, 32, 61, 68, 89, 96, 125, 136, 165, 165, 176));

  const auto copy = song->clone();
  copy->init(true, false);
  EXPECT_EQ(textOf(*copy), textOf(*song));
}

TEST(Sections, ASongThatRepeatsNothingHasNone) {
  SongBuilder builder;
  builder.part().notes(tune(1, 200));
  EXPECT_TRUE(builder.build()->getSections().empty());
}

}  // namespace
