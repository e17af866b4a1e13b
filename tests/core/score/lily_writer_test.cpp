/*
 * Checks the LilyPond text that staves and parts write: a context for marks such as tempo and
 * sections, one for each voice and one for the time signatures, with skips filling the gaps. The
 * tests compare whole strings or pieces of them, so spaces and line breaks count. A fixture builds
 * the same small song afresh for each test, and tests that need other music build their own.
 */
#include <gmock/gmock.h>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/elements/section.h"
#include "core/elements/tempo_change.h"
#include "tests/support/songs/song_builder.h"

namespace marlo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// One bar of 3/4 in two voices, with a tempo mark and a section.
std::shared_ptr<Scores> twoVoices() {
  test::SongBuilder builder;
  test::StaffBuilder staff = builder.part();
  staff.add<TempoChange>(4, 90).add<Section>("A");
  // Positions count in whole notes: the half note ends at 0.5, so starting at 0.625 leaves the
  // eighth that is written as the skip s4*1/2.
  staff.voice(1).note(67, 2).at(0.625).note(62, 8).add<EndMesure>();
  staff.voice(2).at(0.25).note(48, 8);
  return builder.build(false);
}

class LilyWriter : public testing::Test {
 protected:
  // Must stay ahead of the two references, since members are initialised in this order and both
  // refer into this song.
  std::shared_ptr<Scores> song = twoVoices();
  Score& part = *song->parts.at(0);
  Staff& staff = *part.getStaffs().at(0);
};

TEST_F(LilyWriter, WritesAContextForTheMarksForEachVoiceAndForTheTimeSignatures) {
  // No time signature was added; 3/4 follows from the bar's length of 0.75.
  EXPECT_EQ(staff.lily(true, false, false),
            "\\new Staff <<\n"
            "\\context Voice = \"voicen0\"{\n\\voiceOne "
            "\\mark \"A\" s4*0 \\tempo 4=90\n s4*1/1 s4*3/2 s4*1/2 % endMesure\n \n}\n"
            "\\context Voice = \"voicen1\"{\n\\voiceTwo "
            "\\mark \"A\" <g' >2 s4*1/2 <d' >8 % endMesure\n \n}\n"
            "\\context Voice = \"voicen2\"{\n\\voiceThree "
            "\\mark \"A\" s4*1/1 <c >8 s4*1/1 s4*1/2 % endMesure\n \n}\n"
            "\\context Voice = \"voicen3\"{\n\\voiceFour "
            "\\time 3/4 s4*1/1 s4*3/2 s4*1/2 \n}\n"
            "\n>>\n\n");
}

TEST_F(LilyWriter, ABeatThatOverlapsItsOwnVoiceKeepsItsPlace) {
  test::SongBuilder builder;
  // The 64 starts at 0.25 while the half note still sounds, so it moves to another context behind
  // a skip of one quarter.
  builder.part().note(60, 2).note(62).at(0.25).note(64);
  const std::string text = builder.build(false)->parts.at(0)->lily(true, true);
  EXPECT_THAT(text, HasSubstr("\\voiceTwo <c' >2 <d' >4 \n}"));
  EXPECT_THAT(text, HasSubstr("\\voiceThree s4*1/1 <e' >4 \n}"));
}

TEST_F(LilyWriter, RefusesEndlessVoices) {
  test::SongBuilder builder;
  test::StaffBuilder rests = builder.part();
  for (size_t voice = 0; voice < limits::kMaxWrittenVoices; ++voice) rests.at(0).rest();
  // Built outside the check, because the exception has to come from writing the voices.
  const auto crowded = builder.build();
  EXPECT_THROW(crowded->parts.at(0)->lily(true, true), MarloException);
}

TEST_F(LilyWriter, TheFullFormAndTheTablatureTellTheInstrument) {
  staff.setCapo(3);
  staff.setTranspo(-2);
  EXPECT_THAT(
      part.lily(false, true),
      StartsWith("\\new Staff <<\n\\context Voice = \"voicen0\"{\n\\capo 3\n"
                 "\\set TabStaff.stringTunings = #'(4 -1 -5 -10 -15 -20)\n\\voiceOne \\transposition ais "));
  EXPECT_THAT(part.print(false, true),
              StartsWith("\\new TabStaff <<\n\\tabFullNotation\n\\context TabVoice = \"voicen0\"{\n"
                         "\\set Staff.stringTunings = \\stringTuning <e, a, d g b e'>\n\\voiceOne "));
  // Without strings the tuning line disappears, and the voice follows the capo directly.
  staff.setTuning({});
  EXPECT_THAT(part.lily(false, true), HasSubstr("\\capo 3\n\\voiceOne "));
}

TEST_F(LilyWriter, FramesTheStavesOfAPart) {
  const std::string plain = staff.lily(true, false, false);
  EXPECT_EQ(part.lily(true, true), "\n<<\n" + plain + "\n>>\n");
  EXPECT_EQ(part.print(true, true), plain + staff.lily(true, true, false));
  EXPECT_EQ(Score().lily(true, false), "\\version \"2.16.0\"\n\n<<\n\\new Staff {}\n\n>>\n");
}

}  // namespace
}  // namespace marlo
