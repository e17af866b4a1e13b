/*
 * Checks what a song and its parts tell after set-up: which staves survive, the common resolution,
 * tempo look-ups, note ranges, difficulty, and how tracks are rated and reduced for the ukulele.
 * Positions turn into ticks through a resolution that all parts share, so the expected ticks
 * depend on the shortest values written anywhere in the song.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/elements/key_change.h"
#include "core/elements/tempo_change.h"
#include "tests/core/score/staff_views.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

TEST(Song, DropsStavesAndPartsWithoutBeatsButAlwaysHasAPart) {
  SongBuilder builder;
  builder.part(1).add<KeyChange>("bass");
  builder.part(2).add<Bar>();
  // This rest is the only beat in the song, so its staff is the one that stays.
  const Staff& kept = builder.staff().rest().staff();
  const auto song = builder.build();
  ASSERT_EQ(song->parts.size(), 1u);
  EXPECT_THAT(song->parts[0]->getStaffs(), ElementsAre(testing::Pointer(&kept)));

  const auto empty = SongBuilder().build();
  ASSERT_EQ(empty->parts.size(), 1u);
  EXPECT_TRUE(empty->getEvents().empty());
  EXPECT_EQ(empty->parts[0]->getTuning().size(), 6u);
  EXPECT_EQ(empty->try_ukulele(), "{}");
}

TEST(Song, APartThatWasSetUpAloneTakesTheCommonResolution) {
  SongBuilder builder;
  builder.part().startRepeat().notes({60, 62}).endRepeat();
  const auto song = builder.build();
  SongBuilder other;
  other.part().note(48, triplet(4));
  song->parts.push_back(other.build()->parts[0]);
  // Quarters need 4 ticks to a whole note and quarter triplets 6, so both parts move to 12. The
  // times in milliseconds must not change with it.
  song->init(true, false);
  EXPECT_EQ(song->getResolution(), 12u);
  EXPECT_THAT(eventLines(*song, "on 62"), ElementsAre("3500 on 62 v127 500ms", "4500 on 62 v127 500ms"));
}

TEST(Song, TempoMarksOfLaterPartsWinAndEqualOnesFoldWithinAPart) {
  SongBuilder builder;
  builder.part()
      .add<TempoChange>(4, 90)
      .rest(1)
      .add<TempoChange>(4, 90)
      .rest(1)
      .add<TempoChange>(4, 100)
      .rest();
  builder.part().rest(2).add<TempoChange>(4, 70).at(2).add<TempoChange>(4, 80);
  const auto song = builder.build();
  EXPECT_THAT(song->parts[0]->getTempoMap().changes(), ElementsAre(testing::Key(0), testing::Key(8)));
  Ticks tempos;
  // The second 90, at tick 4, is no change within its own part, yet it ends the 70 that the other
  // part set at tick 2. At tick 8 both parts have a mark, and the 80 of the later part wins.
  for (const uint32_t tick : {1, 2, 5, 8}) tempos.push_back(song->getLastTempoChange(tick)->getTempo());
  EXPECT_THAT(tempos, ElementsAre(90, 70, 90, 80));
}

TEST(Part, TellsItsNotesAndItsDifficulty) {
  SongBuilder builder;
  builder.part().notes({64, 72, 60}).rest().staff().setCapo(2);
  builder.staff().notes({48, 62});
  builder.part().note(60).chord({60, 64});
  const auto song = builder.build();
  const Score& part = *song->parts[0];
  EXPECT_EQ(part.getMinMaxNote(), std::pair(48u, 72u));
  // The capo raises the first staff by two here, but not in the range above. Pitch 62 occurs at
  // tick 2 as 60 + 2 and at tick 1 in the second staff, and the earlier tick counts.
  EXPECT_EQ(part.getAllNotes(), FirstTickOfPitch({{66, 0}, {74, 1}, {62, 1}, {48, 0}}));
  EXPECT_EQ(part.getLastPlayableTick(), 2u);
  EXPECT_EQ(part.print_bonus(false, true), "Tuning: E, A, D G B E' (capo: 2)");
  EXPECT_EQ(part.getStaffs()[0]->getTuningCapoString(), "Tuning : E A D G B E (capo 2)");
  const double expected = (100.0 / 1001 + 2 * 100.0 / 6) / 2;
  EXPECT_NEAR(song->parts[1]->getDifficultyGuitar(), expected, 1e-9);
  EXPECT_NEAR(song->parts[1]->getDifficulty(false), expected * 2 / 3, 1e-9);
}

TEST(Tracks, EntropyCountsDistinctRunsAndWeighsTheRelevance) {
  SongBuilder builder;
  builder.part().notes({60, 62, 64, 60, 62, 64});
  builder.part().chord({40, 47}).notes({40, 40, 40, 40});
  builder.part(kPercussionProgram).notes({36, 38, 36});
  const auto song = builder.build();
  EXPECT_EQ(song->get_track_entropy(1, false), 4);
  EXPECT_EQ(song->get_track_entropy(0, false), 12);
  // Six notes hold 5 + 4 + 3 + 2 + 1 = 15 runs of two or more; 12 of them differ, and 12 / 15 is
  // 0.8.
  EXPECT_DOUBLE_EQ(song->get_track_entropy(0, true), 0.8);
  EXPECT_EQ(song->get_track_relevance(0, {}), 1);
  EXPECT_DOUBLE_EQ(song->get_track_relevance(1, {.halveForOneStaff = true}), 4.0 / 16 * std::sqrt(2) / 2);
  // Each of these limits rules the part out by itself: it has a note of 40, a chord of two and six
  // strings.
  EXPECT_EQ(song->get_track_relevance(1, {.lowestNote = 41}), 0);
  EXPECT_EQ(song->get_track_relevance(1, {.mostNotesPerTick = 1}), 0);
  EXPECT_EQ(song->get_track_relevance(1, {.useStaffTuning = true, .mostStrings = 4}), 0);
  EXPECT_EQ(song->get_track_relevance(2, {}), 0);
}

TEST(Tracks, TheUkuleleGetsTheRichestPartThatFitsReducedToOneLine) {
  SongBuilder builder;
  builder.part(33).notes({40, 43, 45, 47, 48});
  auto melody = builder.part().chord({48, 55}).notes({60, 67, 79, 72});
  builder.staff().notes({36, 36, 36}, triplet(4));
  const auto song = builder.build();
  EXPECT_EQ(song->try_ukulele(), R"({"transpo":5,"track":1})");
  EXPECT_THAT(song->parts[1]->getTuning(), ElementsAre(69, 64, 60, 67));
  // The events have to be made again after the reduction. They keep the written pitches, because
  // the shift of 5 is only reported.
  song->init_player_events();
  EXPECT_THAT(struckNotes(*song), ElementsAre(40, 55, 43, 60, 45, 67, 47, 79, 48, 72));
  EXPECT_EQ(melody.staff().getByTick(0)->getBeatOfVoice(1)->getTicks(), 0.25);
}

}  // namespace
