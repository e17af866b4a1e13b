/*
 * Checks what building does to a staff: it rounds positions to ticks, merges chords, numbers
 * voices, ends measures, and links slurs, wedges, slides and ties. Tests keep references to chords
 * and notes from before the build and read the links from them afterwards, which relies on the
 * staff keeping those same objects. Two helpers sum up a staff as a list of voices or a string of
 * time signatures.
 */
#include <gmock/gmock.h>

#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/time_change.h"
#include "tests/core/score/staff_views.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

// Voices come in tick order, not in the order the beats were written.
std::vector<unsigned> voicesOf(const Staff& staff) {
  std::vector<unsigned> voices;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    entry.forEach<Beat>([&](const Beat& beat) { voices.push_back(beat.voice); });
  }
  return voices;
}

std::string signaturesOf(const Staff& staff) {
  std::string text;
  for (const auto& [tick, time] : staff.getTimeSignatures().changes()) {
    text += testing::PrintToString(std::tuple(tick, time->getNumBeats(), time->getBeatValue()));
  }
  return text;
}

TEST(StaffSetUp, RoundsPositionsAndKeepsTheFirstOfTwoMarks) {
  SongBuilder builder;
  auto staff = builder.part().add<KeyChange>("bass").add<KeyChange>("alto").note(48);
  // With four ticks to a whole note this is tick 2.5, which rounds up to 3.
  staff.at(2.5 / 4)
      .add<KeySignatureChange>("g", true)
      .note(50)
      .at(1)
      .add<KeySignatureChange>("c", true)
      .rest();
  builder.build();
  EXPECT_THAT(ticksOf<Chord>(staff.staff()), ElementsAre(0, 3));
  EXPECT_THAT(ticksOf<KeyChange>(staff.staff()), ElementsAre(0));
  EXPECT_EQ(staff.staff().getClefs().at(9)->getKey(), "bass");
  const auto& keys = staff.staff().getKeySignatures();
  // The g signature moves to tick 3 with its note, so tick 2 still reads c.
  EXPECT_EQ(keys.at(2)->getKey() + keys.at(3)->getKey() + keys.at(4)->getKey(), "cgc");
  // Going from g back to c cancels one sharp, the f, which is step 3 with c as 0.
  EXPECT_THAT(keys.at(4)->getNaturals(), ElementsAre(3));
}

TEST(StaffSetUp, MergesChordsWithoutAVoiceIntoAnEarlierOneOfTheirLength) {
  SongBuilder builder;
  // The 64 joins the 60, which is as long, and not the half note 48.
  auto staff = builder.part().note(60).at(0).note(48, 2).at(0).note(64);
  staff.at(1).voice(2).note(62).at(1).voice(0).note(65);
  // The chord without a voice comes first here, so there is no earlier one to join and both stay
  // apart.
  staff.at(2).note(67).at(2).voice(2).note(71);
  builder.build();
  EXPECT_EQ(chordsOf(staff.staff()), (std::vector<std::vector<int>>{{60, 64}, {48}, {62, 65}, {67}, {71}}));
}

TEST(StaffSetUp, NumbersVoicesAsTheyAppearAndSplitsOverlapsWhenAsked) {
  for (const bool split : {false, true}) {
    SongBuilder builder;
    // In tick order the notes are 60, 64, 62 and 65. The 64 overlaps the half note, so splitting
    // gives it voice 2, and the 65 moves from voice 2 to 3.
    auto staff = builder.part().voice(7).note(60, 2).note(62).at(0.25).note(64).at(0.75).voice(3).note(65);
    builder.build(true, split);
    EXPECT_EQ(voicesOf(staff.staff()), split ? Ticks({1, 2, 1, 3}) : Ticks({1, 1, 1, 2}));
  }
}

TEST(StaffSetUp, TripletsThatOnlyTouchStayInOneVoice) {
  SongBuilder builder;
  // A twelfth of a whole note has no exact binary form, so an end and the next start may differ
  // slightly without being an overlap.
  auto staff = builder.part().notes(std::vector(48, 60), triplet(8));
  builder.build(true, true);
  EXPECT_THAT(staff.staff().getVoices(), ElementsAre(0, 1));
}

TEST(StaffSetUp, EndsMeasuresByTheWrittenSignaturesAndDerivesItsOwn) {
  SongBuilder builder;
  // The eighths of the next staff give the whole song 8 ticks to a whole note. The last note ends
  // at 20, and its measure is still filled up to 24.
  auto plain = builder.part().note(60).at(2.25).note(62);
  auto mixed = builder.part().add<TimeChange>(6, 8).notes({60, 60}, {2, 1}).add<TimeChange>(2, 2).note(60, 1);
  auto pickup = builder.part().note(60).add<EndMesure>().notes({60, 60}, 1);
  builder.build();
  EXPECT_THAT(ticksOf<EndMesure>(plain.staff()), ElementsAre(8, 16, 24));
  EXPECT_THAT(ticksOf<EndMesure>(mixed.staff()), ElementsAre(6, 12, 20));
  // The signatures are derived from the measure lengths: a bar of 6 ticks reads as 3/4, although
  // 6/8 was written.
  EXPECT_EQ(signaturesOf(mixed.staff()), "(0, 3, 4)(12, 4, 4)");
  // The bar line after the first quarter makes a measure of its own, 1/4 long.
  EXPECT_EQ(signaturesOf(pickup.staff()), "(0, 1, 4)(2, 4, 4)");
}

TEST(StaffSetUp, EachBarLineClosesOneLayoutMeasureAndOpensTheNext) {
  SongBuilder builder;
  Staff& staff = builder.part().notes(std::vector(8, 60)).staff();
  builder.build();
  staff.setStaffBar();
  ASSERT_EQ(staff.getStaffBar().size(), 3u);
  // A measure lists the ticks of both its bar lines, but looking up a bar line's tick gives the
  // measure it opens. So tick 8 finds none, as only an empty measure follows.
  EXPECT_THAT(staff.getStaffBar(4)->ticks, ElementsAre(4, 5, 6, 7, 8));
  EXPECT_EQ(staff.getStaffBar(3)->number, 0u);
  EXPECT_EQ(staff.getStaffBar(8), nullptr);
  EXPECT_TRUE(staff.getStaffBar().back().isEmpty());
}

TEST(StaffLinking, SlursNestAndLooseEndsAreDropped) {
  SongBuilder builder;
  auto staff = builder.part();
  std::vector<Chord*> chords;
  for (const char sign : std::string(")(())(")) {
    chords.push_back(&staff.note(60).lastChord());
    (sign == '(' ? chords.back()->slurBegins : chords.back()->slurEnds) = true;
  }
  builder.build();
  EXPECT_EQ(chords[1]->getSlurTo(), chords[4]);
  EXPECT_EQ(chords[2]->getSlurTo(), chords[3]);
  // The first sign closes nothing and the last is never closed, so both flags are cleared.
  EXPECT_FALSE(chords[0]->slurEnds || chords[5]->slurBegins);
  // In the tablature a slur links neighbouring notes, so the third chord is reached from the
  // second.
  EXPECT_EQ(chords[2]->getNotes()[0]->getSlurTabFrom(), chords[1]->getNotes()[0].get());
  EXPECT_EQ(chords[5]->getNotes()[0]->getSlurTabFrom(), nullptr);
}

TEST(StaffLinking, AWedgeEndsAtItsEndOrAtTheNextWedge) {
  SongBuilder builder;
  auto staff = builder.part();
  Chord& first = staff.note(60).mark(DirectionType::Wedge, "crescendo").lastChord();
  Chord& second = staff.note(62).note(64).mark(DirectionType::Wedge, "diminuendo").lastChord();
  Chord& end = staff.note(65).mark(DirectionType::Wedge, "stop", false).lastChord();
  builder.build();
  // The next wedge closes the first one, which has no stop of its own.
  EXPECT_EQ(first.getWedgeTo(), &second);
  EXPECT_EQ(second.getWedgeTo(), &end);
}

TEST(StaffLinking, ASlideFindsTheNoteOnItsString) {
  SongBuilder builder;
  auto staff = builder.part();
  Note& from = staff.chord({45, 60}).lastNote();
  from.slide(SlideType::ToNext);
  Chord& next = staff.chord({62, 47}).lastChord();
  builder.build();
  // The target is the 62, found by its string: at the same place in the chord stands 47.
  EXPECT_EQ(from.getSlideTo(), next.getNotes()[0].get());
  EXPECT_EQ(next.getNotes()[1]->getSlideFrom(), nullptr);
}

TEST(StaffLinking, TiesHoldUnlessTheirOwnVoiceGoesElsewhere) {
  struct Case {
    const char* name;
    void (*write)(StaffBuilder&);
    std::vector<int> struck;
  };
  const Case cases[] = {
      {"across a rest", [](StaffBuilder& s) { s.note(60).tie().rest().note(60); }, {60}},
      {"cut by another pitch",
       [](StaffBuilder& s) {
         s.note(60).tie().notes({62, 60});
       },
       {60, 62, 60}},
      {"one note of a chord",
       [](StaffBuilder& s) {
         s.chord({60, 64}).tie().chord({60, 65});
       },
       {60, 64, 65}},
      {"another voice moves meanwhile",
       [](StaffBuilder& s) {
         // The notes of voice 2 fall between the tied ones but must not cut the tie of voice 1.
         s.voice(2).notes({48, 50, 52}).at(0).voice(1).note(60, 2).tie().note(60);
       },
       {48, 60, 50, 52}},
      {"another voice has the pitch",
       [](StaffBuilder& s) {
         // Both 60s of voice 2 are struck, and the tied one of voice 1 is not, which makes three.
         s.voice(2).rest().notes({60, 60}).at(0).voice(1).note(60, 2).tie().note(60);
       },
       {60, 60, 60}},
      {"into another voice", [](StaffBuilder& s) { s.voice(1).note(60).tie().voice(2).note(60); }, {60}},
      {"a cut link of a reader",
       [](StaffBuilder& s) {
         Chord& first = s.note(60).lastChord();
         // The tie is set by hand across the 62, and the build has to cut it.
         first.tieTo(&s.note(62).note(60).lastChord());
       },
       {60, 62, 60}},
  };
  for (const Case& c : cases) {
    SongBuilder builder;
    auto staff = builder.part();
    c.write(staff);
    EXPECT_EQ(struckNotes(*builder.build()), c.struck) << c.name;
  }
}

}  // namespace
