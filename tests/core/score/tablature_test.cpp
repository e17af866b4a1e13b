/*
 * Checks how a staff fits an instrument: the string and fret of each note, transposition, and the
 * reduction to a few notes that fit a range. Tests build a staff, change it through calls on the
 * staff and read the notes back. Events are not updated by a reduction, so they are made again
 * before they are compared.
 */
#include <gmock/gmock.h>

#include "core/elements/key_signature_change.h"
#include "tests/core/score/staff_views.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

using Chords = std::vector<std::vector<int>>;

std::pair<int, int> stringAndFret(const Note& note) { return {note.getStringNumber(), note.getFret()}; }

TEST(Tablature, ANewTuningOrCapoChoosesTheStringsAfresh) {
  SongBuilder builder;
  auto staff = builder.part().note(52, 2).at(0).note(63);
  builder.build();
  // The top string is tuned to 64, too high for 63, so the next one takes it: 59 + 4.
  EXPECT_EQ(stringAndFret(staff.lastNote()), std::pair(2, 4));
  // No strings and a capo of -1 leave the tuning as it is.
  staff.staff().changeTuningCapo({}, -1);
  EXPECT_EQ(stringAndFret(staff.lastNote()), std::pair(2, 4));
  staff.staff().changeTuningCapo({60, 55}, 2);
  staff.staff().prepareTabs();
  // The capo raises the string of 60 to 62, one fret below the note.
  EXPECT_EQ(stringAndFret(staff.lastNote()), std::pair(1, 1));
}

TEST(Transposition, MovesNotesGracesAndKeysOnceAndSpellsByTheKey) {
  SongBuilder builder;
  auto staff = builder.part().add<KeySignatureChange>("g", true).note(72).grace(74);
  builder.build();
  staff.staff().tunePitch(-2);
  // The argument is the shift from the written pitch, not a further step, so a second call changes
  // nothing.
  staff.staff().tunePitch(-2);
  EXPECT_EQ(staff.staff().getKeySignatures().at(0)->getKey(), "f");
  EXPECT_EQ(staff.lastNote().getValue(), 70);
  EXPECT_EQ(staff.lastNote().getAccidentals(), -1);
  EXPECT_EQ(staff.lastChord().getDrawables()[0]->as<Chord>()->getValue(), 72);
  staff.staff().setCapo(1);
  staff.staff().tunePitch(0);
  // A shift of 0 goes back to the written 72, and the capo adds one.
  EXPECT_EQ(staff.lastNote().getValue(), 73);
}

TEST(Reduction, KeepsTheHighestNotesAndFindsAShift) {
  struct Case {
    const char* name;
    Chords written;
    int maxNotes;
    bool octavesOnly;
    std::vector<int> tuning;
    Chords kept;
    std::optional<int> shift;
  };
  const Case cases[] = {
      {"one shift is left", {{50, 55}, {79}}, 1, false, {}, {{55}, {79}}, 5},
      {"the nearest octave", {{50}, {55}}, 1, false, {}, {{50}, {55}}, 12},
      {"the lowest frets", {{62}, {66}}, 1, false, {69, 64, 60, 67}, {{62}, {66}}, -2},
      {"a second note must suit every shift",
       {{55}, {79, 79, 60}, {70, 50}},
       2,
       false,
       {},
       {{55}, {79, 60}, {70}},
       5},
      {"no octave suits", {{55}, {79}, {48, 60}}, 1, true, {}, {{55}, {60}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SongBuilder builder;
    auto staff = builder.part();
    for (const auto& chord : c.written) staff.chord(chord);
    builder.build();
    bool done = false;
    // Notes must land in 60 to 84. With 55 and 79 only a shift of 5 does that; 50 and 55 allow 10
    // to 29, of which 12 is the nearest octave. Without a fitting shift the result is 0 and done
    // stays false, but the chords are reduced all the same.
    EXPECT_EQ(staff.staff().monophonicy(c.maxNotes, 60, 84, c.octavesOnly, c.tuning, done),
              c.shift.value_or(0))
        << c.name;
    EXPECT_EQ(done, c.shift.has_value()) << c.name;
    EXPECT_EQ(chordsOf(staff.staff()), c.kept) << c.name;
  }
}

TEST(Reduction, ANoteTiedFromADroppedOneIsStruck) {
  SongBuilder builder;
  builder.part().chord({60, 72}).tie().note(60);
  const auto song = builder.build();
  bool fits = false;
  // The lower 60 is dropped, so the 60 after it has nothing left to be tied to.
  song->parts[0]->monophonicy(1, 0, 127, true, {}, fits);
  song->init_player_events();
  EXPECT_THAT(struckNotes(*song), ElementsAre(72, 60));
}

}  // namespace
