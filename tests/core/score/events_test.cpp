/*
 * Checks the timed list of player events that a built song yields: when notes are struck and
 * released, how loud and how long they are, and where bar lines, pedal changes and pitch bends
 * fall. Each test writes a small song with a SongBuilder, builds it and compares the events with
 * values worked out by hand. The song begins at 3000 ms, and without a tempo mark a quarter lasts
 * 500 ms. The last two tests run through tables of effects, each written on a builder of its own.
 */
#include <gmock/gmock.h>

#include "core/elements/rhythm_mark.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "tests/core/score/staff_views.h"
#include "tests/support/log_capture.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

using Lines = std::vector<std::string>;

/// In 2/4 with dotted swing, so the eighths of a beat take 3/4 and 1/4 of it. The second ending slows
/// from 500 to 1000 ms a beat; its triplet falls at 0, 1/2 and 3/4 + 1/12 of that beat.
TEST(Events, ATwoPartSongPlaysAtTheTimesWorkedOutByHand) {
  SongBuilder builder;
  // The swing moves the start of an eighth but not its length: 62 is struck at 3000 + 3/4 of 500 =
  // 3375 and still lasts 250 ms.
  builder.part()
      .add<TimeChange>(2, 4)
      .add<RhythmMark>("rhyMarkIIEighths", "rhyMarkDottedEighths")
      .startRepeat()
      .notes({60, 62}, 8)
      .note(64)
      .endRepeat()
      .startEnding()
      .note(65)
      .tie()
      .note(65)
      .endEnding()
      .startEnding()
      .add<TempoChange>(4, 60)
      .notes({67, 69, 71}, triplet(8))
      .note(72)
      .endEnding();
  // The tempo mark of the first part times this one too: the half note 36 lasts 2000 ms, where 43
  // took 1000 ms in the first ending.
  builder.part()
      .add<TimeChange>(2, 4)
      .startRepeat()
      .note(48, 2)
      .endRepeat()
      .startEnding()
      .note(43, 2)
      .endEnding()
      .startEnding()
      .note(36, 2)
      .endEnding();
  const auto song = builder.build();

  EXPECT_EQ(eventLines(*song, " on "),
            Lines({"3000 on 60 v127 250ms", "3000 on 48 v127 1000ms @1", "3375 on 62 v127 250ms",
                   "3500 on 64 v127 500ms", "4000 on 65 v127 1000ms", "4000 on 43 v127 1000ms @1",
                   "5000 on 60 v127 250ms", "5000 on 48 v127 1000ms @1", "5375 on 62 v127 250ms",
                   "5500 on 64 v127 500ms", "6000 on 67 v127 333.33ms", "6000 on 36 v127 2000ms @1",
                   "6500 on 69 v127 333.33ms", "6833.33 on 71 v127 333.33ms", "7000 on 72 v127 1000ms"}));
  // The tied 65 is struck once at 4000 and held over both quarters, so just one release is due.
  EXPECT_THAT(eventLines(*song, "off 65"), ElementsAre("5000 off 65"));
  // Bar events carry the number of the written measure that begins: the first ending opens measure
  // 2 and the second opens measure 3. The jump back at 5000 gives no bar event.
  EXPECT_THAT(eventLines(*song, "bar"), ElementsAre("4000 bar 2", "6000 bar 3", "8000 bar 4"));
}

TEST(Events, ATempoMarkTimesOnlyWhatFollowsIt) {
  SongBuilder builder;
  // A half note at 120 a minute makes a quarter 250 ms, so the second note starts at 3250, and
  // from there a quarter at 60 takes 1000 ms. The mark of the other part on the first tick does
  // not stretch the first note to 500 ms.
  builder.part().add<TempoChange>(2, 120).note(60).add<TempoChange>(4, 60).note(60);
  builder.part().add<TempoChange>(4, 120).rest();
  EXPECT_THAT(eventLines(*builder.build(false)),
              ElementsAre("3000 on 60 v127 250ms", "3250 off 60", "3250 on 60 v127 1000ms", "4250 off 60"));
}

TEST(Events, ASwingWithoutADivisorEndsTheListWhereTimeIsLost) {
  SongBuilder builder;
  RhythmMark mark("rhyMarkIIEighths", "rhyMarkTriplets");
  // With zero here the time after the first note cannot be worked out. That note must still be
  // struck, and the build must return without throwing.
  mark.divisor = 0;
  builder.part().add<RhythmMark>(mark).notes({60, 62});
  EXPECT_THAT(struckNotes(*builder.build()), ElementsAre(60));
}

TEST(Events, DynamicsHoldAndEachStaffsLoudestPlaysAtFullStrength) {
  SongBuilder builder;
  auto staff = builder.part();
  // Each mark is followed by one note, so the first nine velocities belong to these names in
  // order.
  for (const char* name : {"cresc", "pppp", "ppp", "sfz", "mf", "fff", "ff", "sf", "ffff"})
    staff.dynamic(name).note(60);
  // Position 4 lies sixteen quarters in, after the nine of the first staff, so the velocities come
  // out staff by staff.
  auto soft =
      builder.part().at(4).dynamic("pp").note(60).note(60).mark(DirectionType::Articulation, "accent");
  soft.note(60).lastNote().setVelocity(64);
  std::vector<int> velocities;
  for (const auto& [time, event] : builder.build()->getEvents()) {
    if (const auto* on = event->as<PlayerNoteOn>()) velocities.push_back(on->velocity);
  }
  // The first staff already reaches 127 and plays as it is. In the second, pp gives 50, the accent
  // 90, and the note with velocity 64 gets 50 * 64 / 127 = 25; scaled by 127 / 90 they become 70,
  // 127 and 35.
  EXPECT_THAT(velocities,
              ElementsAre(64, 25, 40, 55, 90, 126, 120, 127, 127, 50 * 127 / 90, 127, 25 * 127 / 90));
}

/// Notes of 264 and -200 would wrap in 8 bits into pitches that play, and c in octave 22 is 264 as well.
TEST(Events, APitchThatMidiCannotPlayMakesNoEventsAndTheSongSaysHowManyOnce) {
  const LogCapture log;
  SongBuilder builder;
  // The repeat plays the staff twice, yet the warning counts each note that was left out once.
  auto staff = builder.part().startRepeat();
  staff.chord({60, 264, -200}).note(-1).note(128).note(60).lastNote().setOctave(22);
  staff.note(62).grace(300).note(127, 8).mark(DirectionType::Ornament, "trill").endRepeat();
  const auto song = builder.build(false);

  const Lines lines = eventLines(*song);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
            Lines({"3000 on 60 v127 500ms", "3500 off 60", "5000 on 62 v127 500ms", "5500 off 62",
                   "5500 on 127 v127 80ms", "5580 off 127"}));
  // The trill moves in steps of 80 ms. Its upper note would be 128, so the step from 5580 to 5660
  // stays silent and 127 returns after it.
  EXPECT_EQ(lines.at(6), "5660 on 127 v127 80ms");
  EXPECT_THAT(struckNotes(*song), ElementsAre(60, 62, 127, 127, 60, 62, 127, 127));
  // The notes of 264, -200, -1, 128, the c, the grace and the trill, which loses its upper note.
  EXPECT_THAT(log.warnings(), ElementsAre(testing::EndsWith(
                                  "Left out what MIDI cannot play: 7 notes with a pitch outside 0 to 127")));
}

struct Effect {
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture anything.
  void (*write)(StaffBuilder&);
  Lines events;
};

void expectEvents(const std::vector<Effect>& effects, std::string_view word) {
  for (const Effect& effect : effects) {
    // A fresh builder for each effect keeps the marks and tempos of one case out of the next.
    SongBuilder builder;
    auto staff = builder.part();
    effect.write(staff);
    EXPECT_EQ(eventLines(*builder.build(false), word), effect.events) << effect.name;
  }
}

TEST(Events, MarksAndEffectsShapeTheNotesOfAChord) {
  using enum DirectionType;
  expectEvents({{"staccato",
                 [](StaffBuilder& s) { s.note(60).mark(Articulation, "staccato"); },
                 {"3000 on 60 v127 120ms", "3120 off 60"}},
                {"dead",
                 [](StaffBuilder& s) { s.note(60).mark(Articulation, "staccato").lastNote().setDeadnote(); },
                 {"3000 on 60 v127 30ms", "3030 off 60"}},
                {"palm mute",
                 [](StaffBuilder& s) { s.note(60).lastNote().setPalmMute(); },
                 {"3000 on 60 v127 80ms", "3080 off 60"}},
                {"let ring",
                 [](StaffBuilder& s) { s.note(60).lastNote().setLetRing(); },
                 {"3000 on 60 v127 500ms", "3500 off 60 held", "4500 off 60"}},
                {"pedal",
                 [](StaffBuilder& s) {
                   // The release at 3500 is marked as held, as with let ring, but here the lifted
                   // pedal ends the sound.
                   s.add<Direction>(Pedal, true, "sustain").note(60).add<Direction>(Pedal, false, "sustain");
                 },
                 {"3000 on 60 v127 500ms pedal", "3500 off 60 held", "3500 pedal up"}},
                {"arpeggio",
                 [](StaffBuilder& s) {
                   // Down starts with the highest note, and the next follows 62.5 ms later. Both
                   // keep the full 750 ms of the dotted quarter, so their releases are staggered
                   // as well.
                   s.chord({60, 64}, {4, 1}).mark(Arpeggio, "down");
                 },
                 {"3000 on 64 v127 750ms", "3062.5 on 60 v127 750ms", "3750 off 64", "3812.5 off 60"}},
                {"graces",
                 [](StaffBuilder& s) { s.note(60).grace(64).grace(62); },
                 {"2875 on 64 v127 62.5ms", "2937.5 off 64", "2937.5 on 62 v127 62.5ms", "3000 off 62",
                  "3000 on 60 v127 500ms", "3500 off 60"}},
                {"trill",
                 [](StaffBuilder& s) { s.note(60, 8).mark(Ornament, "trill"); },
                 {"3000 on 60 v127 80ms", "3080 off 60", "3080 on 61 v127 80ms", "3160 off 61",
                  "3160 on 60 v127 80ms", "3240 off 60"}},
                {"tremolo, which no louder note scales",
                 [](StaffBuilder& s) {
                   // A dotted eighth lasts 375 ms. Strokes come every 90 ms and last 180 ms, so a
                   // fourth one at 3270 would end at 3450, past the end of the chord at 3375.
                   s.chord({60, 64}, {8, 1}).lastChord().tremolo = 1;
                 },
                 {"3000 on 60 v127 180ms", "3090 on 64 v127 180ms", "3180 off 60", "3180 on 60 v127 180ms",
                  "3270 off 64", "3360 off 60"}}},
               "");
}

TEST(Events, BendsSlidesAndVibratoMoveThePitchEveryTenMilliseconds) {
  // At this tempo a sixteenth lasts 40 ms.
  static const auto quick = [](StaffBuilder& s) -> StaffBuilder& { return s.add<TempoChange>(16, 1500); };
  expectEvents({{"slide up two semitones",
                 [](StaffBuilder& s) {
                   // The lambda can use quick without a capture because quick is static. Two
                   // semitones spread over 40 ms move the bend by about 341 at each step, and at
                   // 3040 it is back at the centre, 8192.
                   quick(s).note(60, 16).lastNote().slide(SlideType::ToNext);
                   s.note(62, 16);
                 },
                 {"3000 bend 8192", "3010 bend 8533", "3020 bend 8874", "3030 bend 9215", "3040 bend 8192"}},
                {"slide out, for one note of the chord",
                 [](StaffBuilder& s) {
                   // Without a target note the pitch falls, by the same 341 or so at each step.
                   quick(s).chord({60, 64}, 16).lastChord().slide(SlideType::OutOf);
                 },
                 {"3000 bend 8192", "3010 bend 7850", "3020 bend 7509", "3030 bend 7167", "3040 bend 8192"}},
                {"bend that rests from the middle on",
                 [](StaffBuilder& s) {
                   quick(s).note(60, 16).lastNote().setBendPoints({{3, 6}});
                 },
                 {"3000 bend 8192", "3010 bend 8704", "3020 bend 9216", "3030 bend 9728", "3040 bend 8192"}},
                {"vibrato",
                 [](StaffBuilder& s) { quick(s).note(60, 16).mark(DirectionType::Ornament, "prall"); },
                 {"3000 bend 8192", "3010 bend 8682", "3020 bend 9119", "3030 bend 9454", "3040 bend 8192"}}},
               "bend");
}

}  // namespace
