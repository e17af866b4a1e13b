/*
 * Lays out short snippets on a Page and checks beams, stem directions, the heads of grace chords
 * and tuplets. Apart from the grace chord test, the cases go through describe, which gives one
 * character per chord, and compare that string with the expected one. Rests and spacers are not
 * chords and leave no character.
 */
#include <gtest/gtest.h>

#include "tests/core/view/page.h"
#include "tests/support/repeated.h"

namespace marlo {
namespace {

using test::Page;

/// One character for each chord.
template <typename Describe>
std::string describe(const std::string& music, Describe character) {
  const Page page("{ " + music + " }");
  std::string text;
  for (const Chord* chord : page.chords()) text += character(*chord);
  return text;
}

TEST(Beaming, GroupsShortChordsWithinAQuarter) {
  const std::pair<std::string, std::string> cases[] = {
      {"c'8 c' c' c' c' c' c' c'", "[][][][]"},
      {"c'16 c' r c' c'4 r8 c'16 c' c'8. c'16", "[]..[][]"},
      {"c'16 c'8 c'8 c'16 c'8 c'2", "[][].."},
      {"c'16 c' s c' c'2.", "[].."},
      {test::repeated("c'64 ", 11) + "r64 r16 r2.", "[-------][]"},
      {"\\time 3/8 c'8 c' c' c' c' c'", "[].[]."},
      {"\\time 7/8 " + test::repeated("c'8 ", 14), "[][][].[][][]."},
      {"\\repeat volta 2 { c'2 c'8 } c'8 c' c'", "...[]"},
      {"\\partial 4. c'8 c' c' c' c' c'2.", ".[][]."},
      {"\\time 1/8 c8 \\time 2/4 c c c c", ".[][]"},
  };
  for (const auto& [music, expected] : cases) {
    const auto place = [](const Chord& chord) {
      // The comparison is used as an index. With a previous chord, "-" means that the beam goes on
      // and "]" that it ends here; without one, "[" starts a beam and "." stands for none.
      return chord.beam.previous ? "]-"[chord.beam.next != nullptr] : ".["[chord.beam.next != nullptr];
    };
    EXPECT_EQ(describe(music, place), expected) << music;
  }
}

TEST(Beaming, StemsFollowTheClefUnlessVoicesShareTheBar) {
  // In the last case the low voice is written first and still gets stems down, while g'' gets one
  // up: the reverse of what the clef alone would give these notes.
  const std::pair<std::string, std::string> cases[] = {
      {"e'4 e'' e'8 e'' e'' e'", "uddduu"},
      {"\\clef bass c4 b c b", "udud"},
      {"e''1 << { c'2. c'4 } \\\\ { g''1 } >> e''1", "ddudd"},
  };
  for (const auto& [music, expected] : cases) {
    EXPECT_EQ(
        describe(music, [](const Chord& chord) { return pointsUp(chord.getStemDirection()) ? 'u' : 'd'; }),
        expected)
        << music;
  }
}

TEST(Beaming, TheHeadsOfAGraceChordStandAlikeInWhateverOrderTheyAreWritten) {
  EXPECT_TRUE(Page("{ \\grace { <d' e' g'>8 } g'1 }").canvas->body() ==
              Page("{ \\grace { <g' e' d'>8 } g'1 }").canvas->body());
}

TEST(Beaming, TheLastBeatOfARunOwnsItsTuplet) {
  const std::pair<std::string, std::string> cases[] = {
      {"\\times 2/3 { c'8 c' c' } c'2.", "..3."},
      {"\\times 2/3 { c'8 c' c' } \\times 4/5 { c'16 c' c' c' c' } c'2", "..3....5."},
      {"\\times 2/3 { c'8 r c' } r4 \\times 2/3 { c'8 s c' } r4", ".3.2"},
  };
  for (const auto& [music, expected] : cases) {
    const auto beats = [](const Chord& chord) -> char {
      // A rest counts as a beat of the tuplet but a spacer does not, so c'8 r c' gives 3 and c'8 s
      // c' gives 2. One character holds sizes up to 9.
      return chord.getTuplet() ? '0' + chord.getTuplet()->beats.size() : '.';
    };
    EXPECT_EQ(describe(music, beats), expected) << music;
  }
}

}  // namespace
}  // namespace marlo
