/*
 * Checks marks that are mostly text: directions, lyrics, sections and rhythm marks, each written
 * out as LilyPond. Names that are not known fall back to a default command or to neutral values,
 * and the captured log shows which of these cases warn.
 */
#include <gmock/gmock.h>

#include "core/elements/direction.h"
#include "core/elements/lyrics.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/section.h"
#include "tests/support/log_capture.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Direction, TurnsNamesIntoLilyPondCommands) {
  using enum DirectionType;
  // The flag chooses between start and end for pedals and wedges. An unknown articulation becomes
  // a staccato and an unknown ornament a prall, while a type outside the known ones writes
  // nothing.
  const struct {
    DirectionType type;
    bool flag;
    const char* name;
    const char* text;
  } cases[] = {
      {Pedal, false, "sustain", "\\sustainOff"},
      {Dynamic, true, "sfz", "\\sfz"},
      {Wedge, true, "crescendo", "\\<"},
      {Wedge, true, "anything", "\\>"},
      {Wedge, false, "endo", "\\!"},
      {Articulation, true, "spiccato", "\\staccatissimo"},
      {Articulation, true, "espressivo", "\\espressivo"},
      {Articulation, true, "trill-mark", "\\staccato"},
      {Ornament, true, "inverted-turn", "\\reverseturn"},
      {Ornament, true, "foo", "\\prall"},
      {Technique, true, "rtoe", "\\rtoe"},
      {Text, true, "a \"b\"", R"(^"a \"b\"")"},
      {Arpeggio, true, "down", "\\arpeggioArrowDown \\arpeggio"},
      {DirectionType{3}, true, "x", ""},
  };
  const test::LogCapture log;
  for (const auto& each : cases) {
    // Written from a clone, so the copy is checked along with the text.
    EXPECT_EQ(Direction(each.type, each.flag, each.name).clone()->lily(false, false), each.text);
  }
  EXPECT_THAT(log.warnings(),
              ElementsAre(EndsWith("Unhandled articulationtrill-mark"), EndsWith("Unhandled ornamentfoo")));
  EXPECT_EQ(Direction(Arpeggio, true, "", 2).lily(true, false), " \\arpeggio");

  Direction damaged(Ornament, true, "turn");
  EXPECT_TRUE(damaged.is(ORNAMENT_TYPE::Turn));
  // A value out of range writes nothing.
  damaged.value = 200;
  EXPECT_EQ(damaged.lily(false, false), "");
}

TEST(Direction, ComparesWhatItsTypeShows) {
  using enum DirectionType;
  // The flag does not tell dynamics apart, but it does for pedals.
  EXPECT_EQ(Direction(Dynamic, true, "p"), Direction(Dynamic, false, "p"));
  EXPECT_EQ(Direction(Wedge, true, "diminuendo"), Direction(Wedge, false, "endo"));
  EXPECT_NE(Direction(Dynamic, true, "p"), Direction(Text, true, "p"));
  EXPECT_NE(Direction(Pedal, true, "sustain"), Direction(Pedal, false, "sustain"));
}

TEST(Texts, EscapeTheirQuotes) {
  EXPECT_EQ(Lyrics("\"la", 1).lily(false, false), R"(-\tag #'texts ^\markup {"\"la"} )");
  EXPECT_EQ(Section("\"A\"").lily(false, false), R"(\mark "\"A\"")");
}

TEST(Lyrics, TheKeywordChecksBothLogLevels) {
  const test::LogCapture log;
  // One trailing space is enough to keep the word as ordinary text; only the exact word is
  // replaced and logs two lines.
  EXPECT_EQ(Lyrics("-zrqt ", 0).text, "-zrqt ");
  EXPECT_EQ(Lyrics("-zrqt", 0).text, "log level : 3, NOASSERT");
  EXPECT_THAT(log.lines(), ElementsAre(EndsWith("test info"), EndsWith("test warn")));
}

TEST(RhythmMark, SwingsOnlyPairsOfOneUnit) {
  const auto swing = [](const RhythmMark& mark) {
    return std::vector<unsigned>{mark.firstPart, mark.secondPart, mark.divisor, mark.getMinResolution()};
  };
  const test::LogCapture log;
  const RhythmMark triplets("rhyMarkIIEighths", "rhyMarkTriplets");
  // Parts over the divisor are the two lengths in written units, and they add up to two units: 4/3
  // + 2/3, and below 1/2 + 3/2.
  EXPECT_THAT(swing(triplets), ElementsAre(4, 2, 3, 8));
  EXPECT_THAT(swing({"rhyMarkIISixteenths", "rhyMarkScottishSixteenths"}), ElementsAre(1, 3, 2, 16));
  // Eighths against sixteenths cannot swing, so all values stay 1 and a warning follows. Two empty
  // names give the same values silently.
  EXPECT_THAT(swing({"rhyMarkIIEighths", "rhyMarkScottishSixteenths"}), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(swing({"", ""}), ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(
      log.warnings(),
      ElementsAre(EndsWith("Not handled RhythmMark: <rhyMarkIIEighths> <rhyMarkScottishSixteenths>")));
  EXPECT_EQ(triplets.lily(false, false), R"(\rhythmMark \rhyMarkIIEighths \rhyMarkTriplets)");
  EXPECT_EQ(triplets.lily(true, false), "");
}

}  // namespace
}  // namespace marlo
