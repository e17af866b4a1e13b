/*
 * Builds a song with many kinds of element, clones it and checks that the clone plays and prints
 * like its source. A clone is set up with init before it is compared. Further tests cover changes
 * made after set-up, the settings of a part, and staves that two scores share.
 */
#include <gmock/gmock.h>

#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/rest.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "tests/core/score/staff_views.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

void writeRichSong(SongBuilder& builder) {
  auto guitar =
      builder.part(25).add<TimeChange>(6, 8).add<TempoChange>(4, 90).add<KeySignatureChange>("d", true);
  guitar.staff().setTuning({62, 57, 53, 48, 43, 38});
  guitar.staff().setCapo(2);
  guitar.note(62).at(0).note(66).lastNote().setBendPoints({{4, 6}});  // Merged into one chord.
  guitar.endRepeat().startRepeat(3).dynamic("p").note(64).grace(66).mark(DirectionType::Articulation,
                                                                         "staccato");
  guitar.lastChord().slurBegins = true;
  guitar.notes({66, 67, 69}, triplet(8)).tie().note(69).lastChord().slurEnds = true;
  // Held by reference while more elements are added, so a chord must not move in memory once it is
  // built.
  Chord& low = guitar.chord({45, 50}).lastChord();
  guitar.chord({64, 69}).lastChord().slideFrom(&low);  // To other strings.
  guitar.endRepeat().startEnding().note(71, {2, 1}).endEnding().startEnding().note(74, {2, 1}).endEnding();
  guitar.at(0).voice(5).note(50, 2).tie().note(50);
  builder.staff()
      .add<KeyChange>("bass")
      .note(38, 1)
      .add<EndMesure>()
      .notes({40, 41, 43, 45, 47})
      .add<EndMesure>();
  builder.part(kPercussionProgram).notes({36, 38});
}

void expectCopyToMatch(const Scores& song, bool endMeasures) {
  // The second clone is taken from one that was not set up, so clone has to carry everything over
  // by itself.
  const auto copy = song.clone()->clone();
  copy->init(endMeasures, false);
  EXPECT_EQ(eventLines(*copy), eventLines(song));
  EXPECT_EQ(textOf(*copy), textOf(song));
}

TEST(Copy, PlaysAndPrintsAsTheOriginal) {
  for (const bool endMeasures : {false, true}) {
    for (const bool splitVoices : {false, true}) {
      SongBuilder builder;
      writeRichSong(builder);
      expectCopyToMatch(*builder.build(endMeasures, splitVoices), endMeasures);
    }
  }
}

TEST(Copy, KeepsWhatWasChangedAfterSetUp) {
  SongBuilder builder;
  writeRichSong(builder);
  const auto song = builder.build();
  Staff& staff = *song->parts[0]->getStaffs()[0];
  staff.tunePitch(1);
  staff.remove(staff.getByTick(0)->getBeatOfVoice(1));
  staff.addDrawablePostInit(std::make_unique<Rest>(), 0);
  // Tablature and player events are worked out from the elements, so both are renewed after the
  // edits and before the comparison.
  staff.prepareTabs();
  song->init_player_events();
  expectCopyToMatch(*song, true);
  expectCopyToMatch(*song, false);

  const auto copy = song->clone();
  copy->init(true, false);
  // The source already has pitch 1. Setting it again must change nothing, which fails if a copy
  // forgets its pitch.
  copy->parts[0]->getStaff(staff.getID())->tunePitch(1);
  EXPECT_EQ(chordsOf(*copy->parts[0]->getStaffs()[0]), chordsOf(staff));
}

TEST(Copy, KeepsTheSettingsOfEachPart) {
  SongBuilder builder;
  writeRichSong(builder);
  auto song = builder.build();
  Score& drums = *song->parts[1];
  drums.name = "Drums";
  drums.trackName = "Kit";
  drums.volume = 90;
  drums.mute = drums.solo = true;
  // drums still refers to a part of the old song and must not be used from here on.
  song = song->clone();
  song->init(true, false);
  const Score& copy = *song->parts[1];
  EXPECT_EQ(std::tuple(copy.name, copy.trackName, copy.volume, copy.mute, copy.solo, copy.getProgram()),
            std::tuple("Drums", "Kit", 90u, true, true, kPercussionProgram));
  EXPECT_TRUE(copy.getStaffs()[0]->getClefs().at(0)->isPercussion());
}

TEST(Copy, SharedStavesOutliveTheirPart) {
  std::shared_ptr<Score> shown;
  {
    SongBuilder builder;
    builder.part().note(60, 1);
    builder.part().notes({48, 50}, 2);
    const auto song = builder.build();
    shown = song->parts[0]->lightclone();
    shown->merge(song->parts[1].get());
    // The same pointer on both sides shows that merge shares the staff instead of copying it.
    EXPECT_EQ(shown->getStaffs()[1], song->parts[1]->getStaffs()[0]);
  }
  EXPECT_TRUE(shown->init(false, false, false));
  // A whole note is 4 ticks here: the half notes start at 0 and 2, and 4 is the end.
  EXPECT_THAT(shown->getTicks(), ElementsAre(0, 2, 4));
  // The song ended with the block above, so the staff's link to its part must be null and not
  // dangle.
  EXPECT_EQ(shown->getStaffs()[0]->getScore(), nullptr);
}

}  // namespace
