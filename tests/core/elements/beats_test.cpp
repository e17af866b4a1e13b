/*
 * Checks notes, chords and rests without drawing them: pitch spelling, string choice, durations,
 * LilyPond text, copies, and the links between neighbours. One richly marked chord serves as the
 * common input for the text and copy cases, so whatever a copy or a shorter form leaves out shows
 * as a gap in its text. Ties, slides and beams are set up between whole chords and then read back
 * note by note.
 */
#include <gmock/gmock.h>

#include "core/elements/lily_names.h"
#include "core/elements/rest.h"
#include "tests/core/elements/chords.h"
#include "tests/support/log_capture.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A chord that uses everything that can be written on one.
std::unique_ptr<Chord> ornateChord() {
  auto chord = chordOf({61, 64}, 8, 1);
  chord->getDuration().setTimes({2, 3});
  chord->voice = 2;
  chord->tremolo = 2;
  chord->cadenza = chord->slurBegins = chord->slurEnds = true;
  Note& note = noteOf(*chord);
  note.setBendPoints({{0, 0}, {4, 6.5f}});
  note.slide(SlideType::OutOf);
  note.setDeadnote();
  note.setHarmonic();
  note.setPalmMute();
  note.setLetRing();
  note.setFinger(3);
  note.setString(2);
  note.setVelocity(80);
  // With no partner the tie still writes its tilde.
  note.tieTo(nullptr);
  auto grace = chordOf({59}, 16);
  grace->grace = true;
  chord->addDrawable(std::move(grace));
  attach(*chord, DirectionType::Articulation, "staccato");
  return chord;
}

TEST(Note, EveryMidiNumberSurvivesBothSpellings) {
  Note note(nullptr);
  for (int midi = 0; midi < 128; ++midi) {
    // Flats give an accidental of 0 or -1; the sharp spelling is loaded second and must match
    // midi_to_lily.
    note.loadFromMidiBemol(midi);
    EXPECT_EQ(note.getValue(), midi);
    EXPECT_THAT(note.getAccidentals(), testing::AnyOf(0, -1));
    note.loadFromMidi(midi);
    EXPECT_EQ(note.getValue(), midi);
    EXPECT_EQ(note.lily(true, false), midi_to_lily(midi));
  }
  note.loadFromMidiBemol(39);
  EXPECT_EQ(note.lily(true, false), "ees,");
  // The argument counts scale steps, not semitones: 37 is 5 * 7 + 2, which gives 5 * 12 + 4 = 64.
  note.setPitch(37);
  EXPECT_EQ(note.getNonAccidentalValue(), 64);
  EXPECT_EQ(midi_to_lily(73), "cis''");
}

TEST(Note, FindsAStringAndAFret) {
  // A preset string is kept while its fret is playable: 60 on string 6 is fret 20. Otherwise
  // another string is taken: 70 would need fret 30 there, so it moves to string 1, fret 6, and 60
  // lies below open string 1, so it moves to string 2. A capo raises the open strings, so 66 is
  // open at capo 2. String and fret 0 mean that no place was found.
  const struct {
    int midi, preset, capo, string, fret;
  } cases[] = {
      {64, 0, 0, 1, 0}, {62, 0, 0, 2, 3},  {40, 0, 0, 6, 0},  {39, 0, 0, 0, 0},
      {66, 0, 2, 1, 0}, {88, 0, 0, 1, 24}, {60, 6, 0, 6, 20}, {70, 6, 0, 1, 6},
      {39, 6, 0, 0, 0}, {60, 1, 0, 2, 1},  {64, 7, 0, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.midi << " on " << each.preset);
    Note note(nullptr);
    note.loadFromMidi(each.midi);
    note.setString(each.preset);
    note.setString({64, 59, 55, 50, 45, 40}, each.capo);
    EXPECT_EQ(note.getStringNumber(), each.string);
    EXPECT_EQ(note.getFret(), each.fret);
  }
}

TEST(Chord, WritesItsExtensionsOnlyInTheFullForm) {
  const auto chord = ornateChord();
  EXPECT_EQ(
      chord->lily(false, false),
      R"(\grace { <b >16}  \cadenzaOn \times 2/3 {<\bendAfter #0-4#0-6.5 \slide #5 \deadNote \harmonic )"
      R"(\palmMute cis'\laissezVibrer -3\2~ e' >8.:16 ) ( \staccato } \cadenzaOff )");
  // The short form loses the bend, slide, harmonic, let ring and string number, but keeps the
  // finger, tie and tremolo.
  EXPECT_THAT(chord->lily(true, false), HasSubstr(R"({<\deadNote \palmMute cis'-3~ e' >8.:16 )"));
}

TEST(Chord, ACloneKeepsAllThatWasWrittenAndSharesNothing) {
  auto chord = ornateChord();
  // Writing subtracts this: e' is 64, and 64 - 2 = 62 is the d' expected below.
  chord->transposition = 2;
  const auto next = chordOf({61});
  chord->tieTo(next.get());
  const std::string text = chord->lily(false, false);
  EXPECT_THAT(text, HasSubstr("~ d' >"));

  const auto clone = chord->clone();
  // The original goes first, so that the copy has to stand on its own notes.
  chord.reset();
  const Chord& copy = *clone->as<Chord>();
  EXPECT_EQ(copy.lily(false, false), text);
  EXPECT_EQ(copy.voice, 2u);
  EXPECT_EQ(noteOf(copy).getVelocity(), 80);
  EXPECT_EQ(noteOf(copy).getChord(), &copy);
  EXPECT_EQ(noteOf(copy).getTieNext(), nullptr);
}

TEST(Chord, ARepetitionDropsBendsMarksAndVoice) {
  // The ornate chord is a temporary that is gone after this line, so the repetition must own what
  // it keeps.
  const auto again = ornateChord()->repeated();
  EXPECT_EQ(again->lily(false, false),
            R"(\times 2/3 {<\slide #5 \deadNote \harmonic \palmMute cis'\laissezVibrer -3\2~ e' >8.:16  })");
  EXPECT_EQ(again->voice, 0u);
}

TEST(Chord, AGraceChordTakesNoTime) {
  const auto chord = chordOf({60}, 8, 1);
  // 1/8 + 1/16 of a whole note.
  EXPECT_EQ(chord->getTicks(), 0.1875);
  chord->grace = true;
  EXPECT_EQ(chord->getTicks(), 0);
  EXPECT_EQ(chord->getMinResolution(), 1u);
}

TEST(Chord, TiesEqualPitchesOnly) {
  const auto first = chordOf({60, 64});
  const auto second = chordOf({60, 60}, 2);
  first->tieTo(second.get());
  // Both notes of the second chord match 60. The later one becomes the next note, while the
  // earlier one still knows where it is tied from.
  EXPECT_EQ(noteOf(*first).getTieNext(), &noteOf(*second, 1));
  EXPECT_EQ(noteOf(*second).getTiePrevious(), &noteOf(*first));
  EXPECT_EQ(noteOf(*first).getTotalDuration(1), 0.75);
  EXPECT_FALSE(noteOf(*first, 1).getContinued());

  // A chord tied to itself must not lengthen the chain, which stays at 1/4 + 1/2.
  second->tieTo(second.get());
  EXPECT_EQ(noteOf(*first).getTotalDuration(1), 0.75);
  noteOf(*first).untie();
  EXPECT_EQ(noteOf(*first).getTotalDuration(1), 0.25);
}

TEST(Chord, SlidesNoteToNoteOrThroughALoneNote) {
  const test::LogCapture log;
  const auto pair = chordOf({60, 64});
  const auto otherPair = chordOf({62, 66});
  const auto lone = chordOf({67});
  const auto triad = chordOf({60, 64, 67});
  // Two notes against three cannot be paired, so nothing is linked, not even the first two.
  triad->slideFrom(pair.get());
  EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("dont know how to link these two chords")));
  EXPECT_EQ(noteOf(*pair).getSlide(), SlideType::None);

  otherPair->slideFrom(pair.get());
  lone->slideFrom(otherPair.get());
  triad->slideFrom(lone.get());
  EXPECT_EQ(noteOf(*pair, 1).getSlideTo(), &noteOf(*otherPair, 1));
  EXPECT_EQ(noteOf(*otherPair).getSlideTo(), &noteOf(*lone));
  // Both notes of the pair slide into the lone one, which remembers the last of them.
  EXPECT_EQ(noteOf(*lone).getSlideFrom(), &noteOf(*otherPair, 1));
  EXPECT_EQ(noteOf(*triad, 1).getSlideFrom(), &noteOf(*lone));
  EXPECT_EQ(noteOf(*lone).getSlide(), SlideType::ToNext);
}

TEST(Chord, IsNeverBeamedToItself) {
  const test::LogCapture log;
  const auto chord = chordOf({60}, 8);
  chord->beamFrom(chord.get());
  chord->beam.init();
  EXPECT_THAT(chord->beam.getChords(), ElementsAre(chord.get()));
  EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("Beam To Same Note")));
}

TEST(Beat, ReadsWedgesAndVibratoFromItsDirections) {
  Rest beat;
  attach(beat, DirectionType::Wedge, "endo", false);
  // Of the two ornaments used here only "pralldown" counts as vibrato.
  attach(beat, DirectionType::Ornament, "upprall");
  attach(beat, DirectionType::Articulation, "accent");
  EXPECT_TRUE(beat.wedgeEnd());
  EXPECT_FALSE(beat.wedgeBegin());
  EXPECT_FALSE(beat.has_vibrato());
  attach(beat, DirectionType::Wedge, "crescendo");
  attach(beat, DirectionType::Ornament, "pralldown");
  EXPECT_TRUE(beat.wedgeBegin());
  EXPECT_TRUE(beat.has_vibrato());
}

TEST(Rest, ACloneKeepsVoiceAndMarks) {
  Rest spacer(NoteDuration(8, 0), false);
  spacer.getDuration().setTimes({2, 3});
  spacer.voice = 3;
  attach(spacer, DirectionType::Dynamic, "pp");
  Rest next;
  // Marks both ends: the spacer writes the opening bracket, its partner the closing one.
  spacer.slurTo(&next);
  const auto copy = spacer.clone();
  EXPECT_EQ(copy->lily(false, false), R"(\times 2/3 {s8( \pp })");
  EXPECT_EQ(copy->as<Beat>()->voice, 3u);
  EXPECT_EQ(copy->as<Chord>(), nullptr);
  EXPECT_EQ(next.lily(false, false), "r4) ");
}

}  // namespace
}  // namespace marlo
