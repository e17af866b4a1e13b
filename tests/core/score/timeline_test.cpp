/*
 * Checks how repeats and endings unfold into the order in which a song is played, and the look-ups
 * between written ticks, played ticks and times. Most songs are written as short strings by a
 * helper and built, and the notes struck are read back. Further tests cover unfolding again after
 * a change, and the limits that make a build throw when few elements would lead to a huge amount
 * of work.
 */
#include <gmock/gmock.h>

#include "core/base/error.h"
#include "tests/core/score/staff_views.h"
#include "tests/support/log_capture.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

/// Letters are whole notes, a digit starts a repeat of that many passes, ":" ends it, and "[" and "]"
/// frame an ending.
StaffBuilder writeForm(SongBuilder& builder, std::string_view form) {
  auto staff = builder.part();
  for (const char sign : form) {
    if (sign >= '0' && sign <= '9') staff.startRepeat(sign - '0');
    // The letter's character code is the pitch, so the notes struck can be turned back into a
    // string. A whole note is four ticks, which gives the first letter tick 0 and the second tick
    // 4.
    if (sign >= 'A' && sign <= 'Z') staff.note(sign, 1);
    if (sign == ':') staff.endRepeat();
    if (sign == '[') staff.startEnding();
    if (sign == ']') staff.endEnding();
  }
  return staff;
}

TEST(Timeline, UnfoldsRepeatsAndEndings) {
  const std::pair<const char*, const char*> cases[] = {
      {"A2B:C", "ABBC"},
      {"3A:B", "AAAB"},
      {"1A:B", "AB"},
      {"2A:2B:", "AABB"},
      {"2A:B:", "AAB"},
      {"2A:[B][C]D", "ABACD"},
      {"2A:[B][C][D]", "ABACAD"},
      {"3A:[B][C]", "ABAC"},
      {"2A:[B][C]2D:", "ABACDD"},
      {"A:B[C]D", "ABCD"},
      {"2A:[B][C]D[E]", "ABACDE"},
  };
  for (const auto& [form, played] : cases) {
    SongBuilder builder;
    writeForm(builder, form);
    // Endings decide the number of passes: 3A:[B][C] plays twice, not three times. Marks that
    // belong to no repeat, as in A:B[C]D, change nothing.
    const std::vector<int> notes = struckNotes(*builder.build());
    EXPECT_EQ(std::string(notes.begin(), notes.end()), played) << form;
  }
}

TEST(Timeline, DropsOrphanMarksAndJoinsRepeatsThatTouch) {
  SongBuilder builder;
  const Staff& staff = writeForm(builder, "A:[B]2C:2D:").staff();
  builder.build();
  // The first end of a repeat, at tick 4, has no start and is gone, and so is the ending after it.
  EXPECT_THAT(ticksOf<EndRepeat>(staff), ElementsAre(12, 16));
  EXPECT_THAT(ticksOf<StartAlternative>(staff), ElementsAre());
  const std::vector<Drawable*> bars = staff.getBarForTick(12);
  // At tick 12 one repeat ends and the next starts, and each mark knows of the other.
  EXPECT_TRUE(bars.at(1)->as<EndRepeat>()->beforeStart && bars.at(2)->as<StartRepeat>()->afterEnd);
}

TEST(Timeline, LooksUpTicksAndTimesBothWays) {
  SongBuilder builder;
  Staff& staff = writeForm(builder, "A2B:C").staff();
  const auto song = builder.build();
  const Score& part = *song->parts[0];
  // B is written at tick 4 and played at 4 and 8, so C, written at 8, is played at 12.
  EXPECT_THAT(song->getExpandTicks(), ElementsAre(0, 4, 8, 12, 16));
  EXPECT_THAT(staff.getExpandTicksForTick(4), ElementsAre(8, 4));
  // The played ticks are listed latest first, so the first one is 8 and not 4.
  EXPECT_EQ(part.getFirstExpandTickForTick(4), 8u);
  EXPECT_EQ(song->getTickForExpandTick(12), 8u);
  // A tick that does not occur and the last one both give 0.
  EXPECT_EQ(Ticks({song->getNextTick(4), song->getNextTick(5), song->getNextTick(16)}), Ticks({8, 0, 0}));
  // An unknown tick moves on to the next one, even when the one before is nearer, and beyond the
  // end the last one counts.
  EXPECT_EQ(Ticks({part.getClosestTick(5), part.getClosestTick(99)}), Ticks({8, 16}));
  EXPECT_TRUE(
      staff.toTickString().ends_with("(4 => <8,4>), (8 => <12>), (12 => <16>), \n****\n(0 => 0), (4 => 4), "
                                     "(8 => 4), (12 => 8), (16 => 12), "));

  const EventList& events = song->getEvents();
  EXPECT_EQ(events.expandToTick(8), 4u);
  // Eight quarters of 500 ms after the start at 3000.
  EXPECT_EQ(events.expandToTime(8), 7000);
  EXPECT_EQ(events.expandToTime(9), std::nullopt);
  EXPECT_EQ(events.tickToTime(4), 5000);
  EXPECT_EQ(events.timeToTick(7000), 4u);
  EXPECT_EQ(events.timeToExpand(7000), 8u);
  EXPECT_EQ(events.expandToEvent(8)->event->expandTick, 8u);
  // Nothing is played at 16, so the last event before it is found.
  EXPECT_EQ(events.expandToEvent(16)->event->expandTick, 12u);

  const LogCapture log;
  // Tick 5 does not exist. Each look-up answers 0 and logs a warning instead of throwing.
  EXPECT_EQ(song->getTickForExpandTick(5) + part.getTickForExpandTick(5) + part.getFirstExpandTickForTick(5),
            0u);
  EXPECT_THAT(log.warnings(), ElementsAre(testing::EndsWith("no score has expanding Tick : 5"),
                                          testing::EndsWith("no staff has expanding Tick : 5"),
                                          testing::EndsWith("no staff has Tick : 5")));
}

TEST(Timeline, UnfoldsAgainAfterATickWasAdded) {
  SongBuilder builder;
  Staff& staff = writeForm(builder, "2A:[B][C]").staff();
  const auto song = builder.build();
  staff.addDrawablePostInit(std::make_unique<Chord>(), 1);
  // The staff has to unfold first, because the part then gathers the ticks of its staves.
  staff.setExpandTicks();
  song->parts[0]->setTicks();
  // The added tick 1 lies in A, which is played twice, so it shows up at 1 and at 8 + 1.
  EXPECT_THAT(song->parts[0]->getExpandTicks(), ElementsAre(0, 1, 4, 8, 9, 12, 16));
}

TEST(Limits, AFewElementsCannotAskForEndlessWork) {
  const std::pair<void (*)(StaffBuilder&), const char*> cases[] = {
      {[](StaffBuilder& s) { s.at(200'000).note(60); }, "too many bars"},
      {[](StaffBuilder& s) { s.at(1e12).note(60); }, "too long for its resolution"},
      {[](StaffBuilder& s) { s.startRepeat(2'000'000'000).rest().endRepeat(); }, "too long with its repeats"},
      {[](StaffBuilder& s) {
         // One long note is enough here, since a vibrato makes an event every few milliseconds.
         s.note(60).mark(DirectionType::Ornament, "prall").lastChord().setTicks(1 << 30, 4);
       },
       "too many events"},
      {[](StaffBuilder& s) { s.startRepeat(20'000).chord(std::vector(100, 60)).endRepeat(); },
       "too many events"},
      {[](StaffBuilder& s) {
         // This writes 299 voices, one rest in each.
         for (unsigned voice = 1; voice < 300; ++voice) s.voice(voice).rest();
       },
       "Too many voices"},
  };
  for (const auto& [write, message] : cases) {
    SongBuilder builder;
    auto staff = builder.part();
    write(staff);
    // The build runs inside the lambda, so that the matcher can catch the exception and compare
    // its message.
    EXPECT_THAT([&] { builder.build(); },
                testing::ThrowsMessage<MarloException>(testing::HasSubstr(message)));
  }
}

}  // namespace
