#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/elements/chord.h"
#include "core/io/lily/lily_reader.h"
#include "tests/core/io/reading.h"
#include "tests/support/log_capture.h"

namespace marlo {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;

TEST(LilyNotes, NamesFollowTheLanguage) {
  // Quarter tones have no MIDI number and fall to the note below, so cih and cqs are both 48. In
  // German b is 58 and h is 59. A restore with nothing saved changes nothing, which is why the
  // last b stays 59.
  expectNotes({
      {"cis' bes, ceses cih as es", "61@0 46@1 46@2 48@3 56@4 51@5"},
      {R"(\language "deutsch" b h fis)", "58@0 59@1 54@2"},
      {R"(\language "english" cs bf cqs csharp)", "49@0 58@1 48@2"},
      {R"(\language "français" re sold sib dosd)", "50@0 56@1 58@2 48@3"},
      {R"(\language catalan dod dos \language espanol reb \language portugues las)", "49@0 49@1 49@2 58@3"},
      {R"(\languageSaveAndChange deutsch b \languageRestore b \languageRestore b)", "58@0 59@1 59@2"},
  });
}

TEST(LilyNotes, RelativeOctavesTakeTheNearestStep) {
  // Nearness is counted in note names, not in semitones: after bis (72) comes fes at 64, because f
  // is three steps below b. After a chord the next note is measured from the chord's first note,
  // so d follows the c at 60 and not the e' at 76.
  expectNotes({
      {R"(\relative c' { f c g c'' })", "65@0 60@1 55@2 84@3"},
      {R"(\relative c' { f b f bis fes })", "65@0 71@1 65@2 72@3 64@4"},
      {R"(\relative c' { <c g' e'> d })", "60+67+76@0 62@1"},
      {R"(\relative { c'' d } d)", "72@0 74@1 50@2"},
      {R"(\relative c'' { c \relative c { d } \key g \major d=' })", "72@0 50@1 74@2"},
  });
}

TEST(LilyNotes, DurationsCarryOverAndScale) {
  // A skip has its own length and leaves the carried one alone: after c8 and \skip 1 the next
  // notes start at 4.5 and 5. In ly:make-duration the first number is a power of two and the
  // second counts the dots, so 3 1 is a dotted eighth of 0.75, and 2 0 2 3 is two thirds of a
  // quarter.
  expectNotes({
      {"c4. d8 e f", "48@0 50@1.5 52@2 53@2.5"},
      {R"(c1*2 c4*3/2 c\breve R1*4 s2 c)", "48@0 48@8 48@9.5 48@35.5"},
      {"c4 8 c cis!2 cis?4 c", "48@0 48@0.5 49@1 49@3 48@4"},
      {R"(c8 \skip 1 c c)", "48@0 48@4.5 48@5"},
      {"c #(ly:make-duration 3 1) c #(ly:make-duration 2 0 2 3) c #(ly:make-duration 1 0). c",
       "48@0 48@0.75 48@1.41667 48@4.41667"},
      {"<c e>4 q8 q <> <g>", "48+52@0 48+52@1 48+52@1.5 55@2"},
  });
}

TEST(LilyNotes, EveryFactorAfterALengthMultipliesIt) {
  // A whole note is 4 beats, so s1*12/8*9 takes 4 * 1.5 * 9 = 54. Dots count before the factors:
  // c'8.*2*2 is 0.75 * 4 = 3.
  expectNotes({
      {"{ s1*3/4*2 c'4 }", "60@6"},
      {"{ c'4*2*3 d'4 }", "60@0 62@6"},
      {"{ s1*12/8*9 c'4 }", "60@54"},
      {"{ c'4 * 2 * 3/4 d'4 }", "60@0 62@1.5"},
      {"{ c'4*3/2*2/3 d'4 }", "60@0 62@1"},
      {R"({ c'8.*2*2 d'\breve*1/2*3 R1*2*3 e'4 })", "60@0 62@3 64@39"},
      // The factors and their product carry over to the notes without a length.
      {"{ c'4*2*3 d' e'4 }", "60@0 62@6 64@12"},
      {R"({ \tuplet 3/2 { c'4*2*2 d'4 } e'4 })", "60@0 62@2.66667 64@3.33333"},
  });
}

TEST(LilyNotes, APitchedRestIsARestOfItsValue) {
  // In the relative case g''4 stands for 79, two octaves above the nearest g at 55, and the c
  // nearest to that is 84. Measured from the first c it would be 60 again.
  expectNotes({
      {R"(c'4 d'4\rest e'4)", "60@0 64@2"},
      {R"(c'4 d'2 \rest-. -1 e'4)", "60@0 64@3"},
      // The pitch of the rest still guides the octave of the next note.
      {R"(\relative c' { c4 g''4\rest c4 })", "60@0 84@2"},
  });
  // The rest keeps its fermata, and its eighth carries over to the e.
  expectElements({{R"(c d8\rest\fermata e)", R"(<c >4@0 r8\fermata@1 <e >8@1.5)"}});
}

TEST(LilyNotes, OctaveMarksMayFollowBlanksAndComments) {
  // The marks still belong to the note before the gap, even across a comment: ees is 51 and its
  // two marks make it 75. The f after it gets none of them.
  expectNotes({
      {"c'4 b '4 b ,", "60@0 71@1 47@2"},
      {"ees%{ x %}''8 f", "75@0 53@0.5"},
      {"<c % x\n ' e>", "60+52@0"},
  });
}

TEST(LilyNotes, QRepeatsTheLastChordWrittenInBrackets) {
  // The pitches of a \stringTuning look like a chord but are not one, so q goes back to <c e>. In
  // relative music q does not move the reference either: the c after it is nearest to g' (67),
  // thus 72 and not 60.
  expectNotes({
      {"<c' e'>4 g'4 q4 q8 a'", "60+64@0 67@1 60+64@2 60+64@3 69@3.5"},
      // Without such a chord it only takes its time.
      {"c'4 q2 d'4", "60@0 62@3"},
      {R"(<c e> \stringTuning <e, a,> q)", "48+52@0 48+52@1"},
      {R"(\relative c' { <c e>4 g' q c })", "60+64@0 67@1 60+64@2 72@3"},
      {R"(<c' e'>4 \new Voice { q } q)", "60+64@0 60+64@1 60+64@2"},
  });
}

TEST(LilyNotes, TupletsMultiplyAndTheOuterRatioHolds) {
  // Two halves make a quarter, so the inner c1 lasts 1 beat. When the inner braces close, the
  // outer half must apply again: d1 takes 2 beats and e starts at 3. The 4 after \tuplet 3/2 only
  // groups the notes and changes no time.
  expectNotes({
      {R"(\times 2/3 { c8 d e } f g)", "48@0 50@0.333333 52@0.666667 53@1 55@1.5"},
      {R"(\tuplet 3/2 4 { c d } e)", "48@0 50@0.666667 52@1.33333"},
      {R"(\times 1/2 { \times 1/2 { c1 } d1 } e)", "48@0 50@1 52@3"},
      {R"(\times 2/3 { c4*3 } d)", "48@0 50@2"},
  });
}

TEST(LilyNotes, ScaledDurationsScaleAsTuplets) {
  // The ratio may be a fraction or a Scheme pair, with or without blanks. Nested ones multiply:
  // 1/2 inside 2/3 gives d'4 a third of a beat, from 0.666667 to 1.
  expectNotes({
      {R"(\scaleDurations 2/3 { c'4 d'4 e'4 } f'4)", "60@0 62@0.666667 64@1.33333 65@2"},
      {R"(\scaleDurations #'(2 . 3) { c'4 d'4 e'4 } f'4)", "60@0 62@0.666667 64@1.33333 65@2"},
      {R"(\scaleDurations #'( 4 . 6 ) c'2 d'4)", "60@0 62@1.33333"},
      {R"(\scaleDurations 2/3 { c'4. d'8 e'4*2 } f'4)", "60@0 62@1 64@1.33333 65@2.66667"},
      {R"(\scaleDurations 1/2 { c'4 \times 2/3 { d'8 e'8 f'8 } g'4 } a'4)",
       "60@0 62@0.5 64@0.666667 65@0.833333 67@1 69@1.5"},
      {R"(\scaleDurations 2/3 { c'4 \scaleDurations 1/2 { d'4 } e'4 } f'4)",
       "60@0 62@0.666667 64@1 65@1.66667"},
      {R"(\relative c' { \scaleDurations 3/2 { c4 d } e })", "60@0 62@1.5 64@3"},
      // A length written as a function is scaled too.
      {R"(\scaleDurations 2/3 { c'4 d'4 #(ly:make-duration 2 0) } e'4)", "60@0 62@0.666667 64@1.33333"},
      {R"(\tuplet 3/2 { c'4 d'4 e' #(ly:make-duration 3 0 2/1) } f'4)", "60@0 62@0.666667 64@1.33333 65@2"},
  });
  // The player has to agree with the written notes. The scaled e'4 begins at 1.66667 and crosses
  // the bar line at 2, yet it is played once. Both branches of a scaled block shrink, so f'4
  // follows at 2 * 2/3 = 1.33333.
  expectPlayed({
      {R"(\time 2/4 c'4 \scaleDurations 2/3 { d'4 e'4 f'4 } g'2)", "60@0 62@1 64@1.66667 65@2.33333 67@3"},
      {R"({ \scaleDurations 2/3 << { c'4 d'4 } { e'2 } >> f'4 })", "60@0 64@0 62@0.666667 65@1.33333"},
  });
}

TEST(LilyStructure, BlocksAndContextsPlaceTheirMusic) {
  // Branches parted by a double backslash share the staff, as do branches that come after other
  // music on it; otherwise each gets a staff. What follows waits for the longest branch. Tablature
  // staves and lyrics add no notes, so only the f is left of that case, and a closing brace
  // without an opening one ends the reading.
  expectNotes({
      {"c << { d e } \\\\ { f } >> g", "48@0 50@1 52@2 53@1 55@3"},
      {"c << >> d", "48@0 50@1"},
      {"<< { d e } { f } >> g", "50@0 52@1 | 53@0 | 55@0"},
      {R"(\new PianoStaff << \new Staff = "up" \with { x = 0 } { c } \context Staff { d } >>)",
       "48@0 | 50@0"},
      {R"(\score { c } \score { \new Voice { d } })", "48@0 || 50@0"},
      {R"(\new TabStaff { c } \new TabStaff \relative c { d } \new Lyrics \lyricsto a { e } f)", "53@0"},
      {R"(c \partcombine { d } { e f } g)", "48@0 50@1 52@1 53@2 55@3"},
      {"c } d", "48@0"},
  });
  // Empty text gives a part without staves rather than no part at all.
  EXPECT_TRUE(convert_from_single_lily("", "")->getStaffs().empty());
}

TEST(LilyStructure, FixedMusicIsReadAsWritten) {
  // The reference in the last case is the c'' before the block: the g nearest to 72 is 67, while
  // the one nearest to the inner c' would be 55.
  expectNotes({
      {R"(\fixed c { c'4 } d'4)", "60@0 62@1"},
      {R"(\fixed c' c4 d)", "48@0 50@1"},
      // Inside relative music it is read absolute, and the next note is relative to the note before it.
      {R"(\relative c'' { c4 \fixed c { c'4 } g4 })", "72@0 60@1 67@2"},
  });
}

TEST(LilyStructure, EachBranchIsAVoiceOfItsOwn) {
  // The first c and the last g stand outside the block and share voice 1. The d, the e and the new
  // voice inside the second branch get 2, 3 and 4.
  const auto part = convert_from_single_lily(R"(c << d { e \new Voice f } >> g)", "");
  std::vector<unsigned> voices;
  for (const auto& placed : part->getStaffs().at(0)->getDrawables()) {
    // Each element in this text is a note, so the cast is used without a check; a clef or key in
    // it would give null.
    voices.push_back(placed.element->as<Beat>()->voice);
  }
  EXPECT_THAT(voices, ElementsAre(1, 2, 3, 4, 1));
}

/// The music written `times` times on one staff, and read and set up.
std::shared_ptr<Scores> staffOf(const std::string& music, int times) {
  // The blank after each copy keeps its last sign from joining the first of the next, and the
  // brace of the staff is closed only after the last copy.
  std::string text = R"(\new Staff { )";
  for (int time = 0; time < times; ++time) text += music + " ";
  return convert_from_lily(text + "}", "", 0);
}

// A note held over by a tie starts only once, so it counts once. That is how the tests below see
// whether a tie was kept.
size_t noteOnsOf(const Scores& song) {
  size_t count = 0;
  for (const TimedEvent& timed : song.getEvents()) count += timed.event->as<PlayerNoteOn>() != nullptr;
  return count;
}

// Looks only at the first staff of the first part, where staffOf puts all its music.
size_t voicesOf(const Scores& song) { return song.parts.at(0)->getStaffs().at(0)->getVoices().size(); }

/// Music written many times, and the notes that it plays.
struct Piece {
  std::string music;
  int times;
  // The notes of all copies together, not of one.
  size_t notes;
};

// The first piece has two voices and 129 copies. New voices for each block would come to 258, more
// than the 257 that are refused at the end of this test. In the tied piece each copy writes four
// notes but starts three, so 100 copies start 300.
TEST(LilyStructure, ALongPieceTakesItsVoicesAgain) {
  // Written many times, the music needs no more voices than written once.
  const std::vector<Piece> pieces = {
      {R"(<< {e'2.} \\ {c'2.} >>)", 129, 258},
      {R"(<< {e'2.} \\ {c'2.} >>)", 300, 600},
      {R"(<< {e'2.} \\ {c'2.} >>)", 20000, 40000},
      {R"(<< {g'2.} \\ {e'2.} \\ {c'2.} >>)", 200, 600},
      {R"(<< {e'4 f'4} \\ {c'1} >>)", 200, 600},
      {R"(c''4 << {e'2} \\ {c'2} >>)", 150, 450},
      // A tie from one block goes on into the next.
      {R"(<< {e'2~} \\ {c'2} >> << {e'2} \\ {c'2} >>)", 100, 300},
  };
  for (const auto& [music, times, notes] : pieces) {
    const auto song = staffOf(music, times);
    // Compares with a single copy instead of a fixed number, so the check does not depend on how a
    // block numbers its voices.
    EXPECT_EQ(voicesOf(*song), voicesOf(*staffOf(music, 1))) << music << " " << times;
    EXPECT_EQ(noteOnsOf(*song), notes) << music << " " << times;
  }

  // Voices that sound at once are still counted.
  std::string together = R"(\new Staff << )";
  // All 257 branches start on the same beat, so no voice is free to be taken again.
  for (int voice = 0; voice < 257; ++voice) together += "{ c'1 } ";
  EXPECT_EQ(errorOf(together + ">>"), "Too many voices on one staff");
}

TEST(LilyStructure, EachBranchGoesOnInTheVoiceOfTheSameBranchBefore) {
  // The tie across the rest reaches the next e'', so the upper branch needs a new voice there; the blocks
  // after it still keep the upper notes in one voice and the lower in another, and so draw their stems.
  const auto part = convert_from_single_lily(
      R"(\new Staff { << {e''2~} \\ {c'2} >> r2 << {e''2} \\ {c'2} >> << {e''2} \\ {c'2} >> << {e''2} \\ {c'2} >> })",
      "");
  // Each branch keeps to one pitch, e'' (76) above and c' (60) below, so the pitch tells which
  // branch a chord came from.
  std::map<int, std::set<unsigned>> voicesOfPitch;
  for (const auto& placed : part->getStaffs().at(0)->getDrawables()) {
    if (const auto* chord = placed.element->as<Chord>()) {
      voicesOfPitch[chord->getNotes().at(0)->getValue()].insert(chord->voice);
    }
  }
  EXPECT_THAT(voicesOfPitch[60], testing::SizeIs(1));
  // One voice for the tied e'' at the start, and another that all three later ones share.
  EXPECT_THAT(voicesOfPitch[76], testing::SizeIs(2));
  EXPECT_THAT(voicesOfPitch[76], testing::Not(testing::Contains(*voicesOfPitch[60].begin())));
}

// A voice may be used again only where an open tie in it cannot catch a note it was not meant for.
// Caught that way, the note would not start, and the count would fall below the one given.
TEST(LilyStructure, AVoiceTakenAgainKeepsTiesWhereTheyWere) {
  // Each pass plays the same notes, as LilyPond plays them.
  const std::vector<Piece> pieces = {
      // The tie finds no note where it ends, so the next e' sounds again.
      {R"(<< {e'2~} \\ {c'2} >> r4 << {e'2} \\ {c'2} >>)", 100, 400},
      {R"(<< {e'2~} \\ {c'2} >> << {r4 e'4} \\ {c'2} >>)", 100, 400},
      {R"(<< {e'2~} \\ {c'2} >> r4 << {r4 e'4} \\ {c'2} >>)", 100, 400},
      {R"(<< {e'4~ r4} \\ {c'2} >> << {e'2} \\ {c'2} >>)", 100, 400},
      // The second ending follows the second pass: its e' after a rest is no continuation of that tie.
      {R"(\unfoldRepeats { \repeat volta 2 { << {e'4~} \\ {c'4} >> }
          \alternative { { << {e'4} \\ {c'4} >> } { r4 << {e'4} \\ {c'4} >> } } << {e'4} \\ {c'4} >> })",
       70, 630},
  };
  // The first four pieces start all 4 notes of each copy. The last writes out ten notes per copy,
  // of which the first ending's e' continues the tie, so 70 copies start 70 * 9 = 630.
  for (const auto& [music, times, notes] : pieces) {
    EXPECT_EQ(noteOnsOf(*staffOf(music, times)), notes) << music;
  }
}

TEST(LilyStructure, RepeatsAreWrittenOutInTime) {
  expectNotes({
      {R"(\repeat unfold 3 { c d } e)", "48@0 50@1 48@2 50@3 48@4 50@5 52@6"},
      {R"(\repeat percent 2 { s c } \repeat unfold 2 s1 d)", "48@1 48@3 50@12"},
      {R"(\repeat unfold 2 << c2 { d4 e } >> f)", "48@0 50@0 52@1 48@2 50@2 52@3 53@4"},
      {R"(\unfoldRepeats \repeat volta 2 \repeat tremolo 2 c)", "48@0 48@1 48@2 48@3"},
  });
}

TEST(LilyStructure, VoltasAndEndingsArePlayedInOrder) {
  // Goes by the player's events, since a volta is written once and only the playing goes back: c
  // d, c e, then f three times.
  const auto song =
      convert_from_lily(R"(\repeat volta 2 { c1 } \alternative { { d } { e } } \repeat volta 3 f)", "", 0);
  std::vector<int> played;
  for (const TimedEvent& timed : song->getEvents()) {
    if (const auto* on = timed.event->as<PlayerNoteOn>()) played.push_back(on->note->getValue());
  }
  EXPECT_THAT(played, ElementsAre(48, 50, 48, 52, 53, 53, 53));
}

TEST(LilyStructure, SpacersPlaceWhatFollowsOnItsOwnTick) {
  // A spacer leaves no note behind but must still move what follows. In the repeat each pass takes
  // 1.25 beats, so the second c' starts at 1.25 + 0.25 = 1.5. The two scores both begin at 0, so
  // the d' of the second sounds before the c' of the first.
  expectPlayed({
      {"{ c'4 s8 d'4 }", "60@0 62@1.5"},
      {"{ c'4 s4*1/3 d'4 }", "60@0 62@1.33333"},
      {R"(\repeat unfold 2 { s16 c'4 })", "60@0.25 60@1.5"},
      {"<< { c'2 } { s8 d'4 } >>", "60@0 62@0.5"},
      {R"(\score { s8 c'4 } \score { d'4 })", "62@0 60@0.5"},
  });
}

TEST(LilyStructure, SimultaneousMusicSoundsTogether) {
  // After c' the branches join the staff that is already there, and g' waits for e'2 to end at 3.
  // At the beginning there is no staff to join, so each branch opens one.
  expectNotes({
      {R"(c' \simultaneous { d' e'2 } g')", "60@0 62@1 64@1 67@3"},
      {R"({ \simultaneous { c'4 e'4 } g'4 })", "60@0 | 64@0 | 67@1"},
  });
}

TEST(LilyStructure, MusicAfterASimultaneousBlockFollowsIt) {
  // The end of the longest branch counts, not that of the last: s8 ends at 0.5 but e'4 starts at
  // 2. In the second case f'2 runs from 1 to 3, and g'4 starts there.
  expectNotes({
      {"{ << { c'4 d'4 } { s8 } >> e'4 }", "60@0 62@1 | 64@2"},
      {"{ << { c'4 } { d'4 } >> << { e'4 } { f'2 } >> g'4 }", "60@0 | 62@0 | 64@1 | 65@1 | 67@3"},
      {R"({ \new PianoStaff << \new Staff { c'1 } \new Staff { d'2 } >> \new Staff { e'4 } })",
       "60@0 | 62@0 | 64@4"},
      // Music that stands alone is a piece of its own.
      {"{ << { c'4 } { d'4 } >> } e'4", "60@0 | 62@0 | 64@0"},
  });
}

TEST(LilyStructure, MusicAfterAStaffOrVoiceInsideBracesFollowsIt) {
  // The braces make the contents one sequence, so a staff begins where the music before it ended.
  // With a staff inside a staff the time runs through both: c'1 to 4, d'2 to 6, e'4 to 7 on the
  // outer staff, then f'4. A new voice stays on the same staff.
  expectNotes({
      {R"({ \new Staff { c'1 } d'1 })", "60@0 | 62@4"},
      {R"({ \new Staff = "dummy" { s2. } \new Staff { c'4 d'4 } })", "60@3 62@4"},
      {R"({ \new Voice { c'1 } d'1 })", "60@0 62@4"},
      {R"(\relative c' { \new Staff { c1 } d1 })", "60@0 | 62@4"},
      {R"({ \new Staff \relative c' { c4 d } e'4 })", "60@0 62@1 | 64@2"},
      {R"({ \new Staff << { c'1 } { d'2 } >> e'1 })", "60@0 62@0 | 64@4"},
      {R"({ \new Staff { c'1 \new Staff { d'2 } e'4 } f'4 })", "60@0 64@6 | 62@4 | 65@7"},
      {R"({ { \new Staff { c'1 } } d'1 })", "60@0 | 62@4"},
      // A staff that stands alone is a piece of its own.
      {R"(\new Staff { c'1 } \new Staff { d'1 })", "60@0 | 62@0"},
  });
  // The silent staff moves the player's clock as well: its three beats put c'4 at 3.
  expectPlayed(
      {{R"({ \time 3/4 \new Staff = "dummy" { s2. } \new Staff { c'4 d'2 e'4 } })", "60@3 62@4 64@6"}});
}

TEST(LilyStructure, UnfoldedEndingsFollowTheirPass) {
  // With fewer endings than passes the first ending is used again: three passes with two endings
  // give d', d', e'. Endings beyond the number of passes are dropped, like the g'4. A thousand
  // million passes of a spacer must still put the last ending on its exact beat.
  expectNotes({
      {R"(\repeat unfold 2 { c'4 } \alternative { { d'4 } { e'4 } } f'4)", "60@0 62@1 60@2 64@3 65@4"},
      {R"(\repeat unfold 3 { c'4 } \alternative { { d'4 } { e'4 } } f'4)",
       "60@0 62@1 60@2 62@3 60@4 64@5 65@6"},
      {R"(\repeat unfold 2 { c'4 } \alternative { { d'4 } { e'4 } { g'4 } } f'4)",
       "60@0 62@1 60@2 64@3 65@4"},
      {R"(\repeat unfold 2 { c'4 s8 } \alternative { d'4 e'4 } f'4)", "60@0 62@1.5 60@2.5 64@4 65@5"},
      {R"(\unfoldRepeats \repeat volta 3 { c'4 d'8 } \alternative { { e'4 } { g'2 } } f'4)",
       "60@0 62@1 64@1.5 60@2.5 62@3.5 64@4 60@5 62@6 67@6.5 65@8.5"},
      {R"(\repeat unfold 2 { c'4 \repeat unfold 2 d'4 \alternative { e'4 f'4 } } \alternative { g'4 a'4 })",
       "60@0 62@1 64@2 62@3 65@4 67@5 60@6 62@7 64@8 62@9 65@10 69@11"},
      {R"(\repeat unfold 1000000000 { s4 } \alternative { { } { c'4 } })", "60@1e+09"},
  });
}

TEST(LilyStructure, BarsAreComputedUnlessTheTextPlacesThem) {
  // Collects the ticks of the first staff where a bar ends, in order of time.
  const auto barEnds = [](const std::string& text) {
    const auto song = convert_from_lily(text, "", 0);
    std::vector<uint32_t> ticks;
    for (const auto& [tick, entry] : song->parts[0]->getStaffs()[0]->getByTicks()) {
      if (entry.isEndMeasure()) ticks.push_back(tick);
    }
    return ticks;
  };
  // The \partial bar is one beat long, and bars of three follow it: 1, 4, 7.
  EXPECT_THAT(barEnds(R"(\time 3/4 \partial 4 c c c c c c c)"), ElementsAre(1, 4, 7));
  // One \endMeasure in the text stops the computing. The only bar then ends at tick 5, which is
  // 1.25 * 4, and none at 4 or 8.
  EXPECT_THAT(barEnds(R"(c c c c c c \endMeasure 1.25)"), ElementsAre(5));
}

TEST(LilyMarks, GoToTheirNoteBeatOrTick) {
  // Articulations, slurs and ties belong to a note or chord, while dynamics and texts stand on a
  // tick of their own. A mark with no note before it, like the first -. here, is dropped. A colon
  // without a number takes over the tremolo of the note before, so d: is d:32.
  expectElements({
      {R"(-. c-. d-> e^^ f\fermata)", R"(<c >4\staccato@0 <d >4\accent@1 <e >4\marcato@2 <f >4\fermata@3)"},
      {R"(c( d) e~ <e-1 g\3~ c-.>)", R"(<c >4(@0 <d >4)@1 <e~ >4@2 <e-1 g\3~ c >4\staccato@3)"},
      {R"(c:32 d: e\trill f\upbow)", R"(<c >4:32@0 <d >4:32@1 <e >4\trill@2 <f >4\upbow@3)"},
      {R"(c\< d\!\ppppp^"hi")", R"(<c >4\<@0 <d >4\!@1 \ppppp@1 ^"hi"@1)"},
      {R"(\grace { d16 r } \afterGrace c4 e8 r)", R"(\grace { <d >16} <c >4@0 r8@1)"},
      {R"(c^\markup \fontsize #-1.5 { x } d \markup \lower #0.5 \magnify #+2 { a b } e)",
       R"(<c >4@0 ^"x"@0 <d >4@1 ^"ab"@1 <e >4@2)"},
      {R"(\markup x c \markup { a \bold { b } "c d" })", R"(<c >4@0 ^"abc d"@0)"},
      {R"(c \tag #'texts \markup { la } \tag #'other { d })",
       R"(<c >4@0 -\tag #'texts ^\markup {"la"}@0 <d >4@1)"},
      {R"(c \fret-diagram #"Am;xo221o" d \fret-diagram #"s:1;6-x;G;5-2;")",
       R"(<c >4@0 -\fret-diagram #"Am;x02210"@0 <d >4@1 -\fret-diagram #"G;6-x;5-2"@1)"},
      {R"(c\sustainOn \arpeggioArrowDown d\arpeggio \cadenzaOn e)",
       R"(<c >4\sustainOn@0 <d >4\arpeggioArrowDown \arpeggio@1 \cadenzaOn <e >4 \cadenzaOff@2)"},
  });
}

TEST(LilyMarks, AfterTheMainNoteOfAfterGraceLeaveTheGracesTimeless) {
  // The main note must keep its full length whatever stands between it and its graces: e'2. runs
  // from 1 to 4, and f'4 starts at 4. The graces are missing from this form as they take no time.
  expectNotes({
      {R"(g'4 \afterGrace e'2.\f { d'16 e'16 } f'4)", "67@0 64@1 65@4"},
      {R"(g'4 \afterGrace e'2.-. ^\markup { x } ( { d'16 e'16 } f'4))", "67@0 64@1 65@4"},
      {R"(\afterGrace e'2.\startTrillSpan { d'16 e'16\stopTrillSpan } f'4)", "64@0 65@3"},
      {R"(\afterGrace e'2.\trill d'16 f'4)", "64@0 65@3"},
      {R"(\afterGrace e'2.:32 { d'16 } f'4)", "64@0 65@3"},
      // A fraction says where the graces begin within the main note.
      {R"({ \afterGrace 7/8 c'2 { d'16 } e'4 })", "60@0 64@2"},
      {R"(\afterGrace #'(15 . 16) <c' e'>2 d'16 e'4)", "60+64@0 64@2"},
      {R"(\relative c'' { \afterGrace #3/4 c2 { d16 e } f4 })", "72@0 77@2"},
      {R"(\time 2/4 c'4 \afterGrace 7/8 d'2 { e'16 } f'4)", "60@0 62@1 65@3"},
  });
  expectElements({
      {R"(\afterGrace c'2\> { d'16 } e'4\!)", R"(<c' >2\>@0 \grace { <d' >16} <e' >4\!@2)"},
      {R"(\afterGrace 7/8 c'2 { d'16 } e'4)", R"(<c' >2@0 \grace { <d' >16} <e' >4@2)"},
  });
  // The player does have the grace: d'16 sounds at tick 3, where the main note ends, ahead of the
  // e' on the same tick.
  expectPlayed({{R"(c'4 \afterGrace 7/8 c'2 { d'16 } e'4)", "60@0 60@1 62@3 64@3"}});
}

TEST(LilyMarks, InsideAChordTakeNoNoteOutOfIt) {
  // A slur opened or closed inside the brackets belongs to the whole chord, and a text goes to the
  // chord's tick. The command's operands have to be consumed as well, or the 1 . 1 of a \footnote
  // would be read as part of the chord.
  expectElements({
      {"r <c( e> <d f)>8", "r4@0 <c e >4(@1 <d f >8)@2"},
      {R"(<c \tweak color #red e>2 g)", "<c e >2@0 <g >2@2"},
      {R"(<\footnote #'(1 . 1) c e\trill g>)", R"(<c e g >4\trill@0)"},
      {R"(c <d _soft f>)", R"(<c >4@0 ^"soft"@1 <d f >4@1)"},
  });
}

TEST(LilyMarks, GuitarEffectsLastForOneNoteOrUntilSwitchedOff) {
  // \deadNote and \letRing hold for the next note, \palmMute with braces for every note inside
  // them, and \harmonicOn until \harmonicOff. \hammer becomes a slur from its note to the next.
  expectElements({
      {R"(\deadNote c d \palmMute { e f } g)",
       R"(<\deadNote c >4@0 <d >4@1 <\palmMute e >4@2 <\palmMute f >4@3 <g >4@4)"},
      {R"(\harmonicOn c \harmonicOff \letRing d e)", R"(<\harmonic c >4@0 <d\laissezVibrer >4@1 <e >4@2)"},
      {R"(c \bendAfter #0.5--1#2 <d \bendAfter #+4 e>)",
       R"(<\bendAfter #0.5--1#2-0 c >4@0 <d \bendAfter #4#0 e >4@1)"},
      {R"(c\glissando d \slide 5 <\slide #4 e>)", R"(<\slide #1 c >4@0 <\slide #5 d >4@1 <\slide #4 e >4@2)"},
      {R"(\hammer c d e)", "<c >4(@0 <d >4)@1 <e >4@2"},
  });
}

TEST(LilyMarks, NeverReachANoteThatIsGone) {
  // A mark goes back to the last real note, past keys, spacers and empty chords. After a chord
  // that is its last note, so -1 lands on e, and the q that follows repeats the finger with it. A
  // finger on a rest or spacer is dropped and must not fall back to the note before.
  expectElements({
      {R"(c \key g \major -1)", R"(<c-1 >4@0 \key g \major@1)"},
      {R"(<c e> \stringTuning <e, a,> -1 q)", "<c e-1 >4@0 <c e-1 >4@1"},
      {R"(c s-. s\fermata <> ~)", "<c~ >4@0"},
      {R"(r8-1 c-3 r-1 s-2 d)", "r8@0 <c-3 >8@0.5 r8@1 <d >8@2"},
      // The grace chord finds no beat and ends with the reader, so nothing may slide to it.
      {R"(c\glissando \grace d)", "<c >4@0"},
  });
  // The c' after \relative is only a reference, so there is no note yet for the finger.
  EXPECT_EQ(errorOf(R"(\relative c' { -1 })"), "No lastnote defined for finger");
}

TEST(LilySigns, StandAtThePosition) {
  // A sign stands at the beat reached so far and takes no time. A number sets the count of the
  // rehearsal marks: 5 is E, and the next default goes on with F.
  expectElements({
      {R"(\clef "bass" \key d \minor c \key a \dorian \time #'(2 2) 4/4)",
       R"(\clef "bass"@0 \key d \minor@0 <c >4@0 \key a \major@1 \time 4/4@1)"},
      {R"(\tempo "Lento" \tempo Vivo 4. = 120 \tempo \breve = 30)", R"(\tempo 4=120@0)"},
      {R"(r \mark \default \mark 5 \mark \default \mark "Coda")",
       R"(r4@0 \mark "A"@1 \mark "E"@1 \mark "F"@1 \mark "Coda"@1)"},
  });
}

TEST(LilyCommands, DroppedOnesConsumeExactlyTheirOperands) {
  const LogCapture log;
  // The g at the end is the measure: a command that took too little would leave notes or an error
  // in front of it, and one that took too much would swallow the g.
  for (const std::string dropped :
       {R"(\version "2.16" \stemUp \ottava #1 \bar "|.")", R"(\transpose c d)", R"(\tweak color #red)",
        R"(\header { title = \markup { a b } })",
        R"(\paper { a } \midi { b } \addlyrics { c } \lyricsto a { b })",
        R"(\override A.b #'c = #-1 \override #'(a . 1) \change Staff = a)", R"(\pitchedTrill c)",
        R"(\layout { a = 0\mm \context { \Staff \remove "b" c = ##f } })",
        R"(#(set-size 20) $(a b) \footnote #'(1 . 1) '()", "indent = 0.0",
        R"(\override Score . RehearsalMark #'padding = #1 \override Staff. TimeSignature.color = #red)",
        R"(\markup \fontsize #-1.5 { c } \markup \abs-fontsize #.5 { \hspace #-0.25 d })",
        R"(\small \tiny \teeny \large \huge \normalsize)"}) {
    EXPECT_EQ(notesOf(dropped + " g"), "55@0") << dropped;
  }
  // Dropping must also be silent, for the commands are known; the one capture covers the whole
  // loop.
  EXPECT_THAT(log.warnings(), ElementsAre());
}

TEST(LilyCommands, FontSizesReadAMarkupOnlyInsideMarkup) {
  const LogCapture log;
  // Outside markup a size command stands alone. If it took the next item as its text, the e after
  // \small or the whole <e g> would be missing.
  expectNotes({
      {R"(\relative c' { c4 \small e g c })", "60@0 64@1 67@2 72@3"},
      {R"({ c'4 \tiny d'4 \teeny e'4 \large f'4 \huge g'4 \normalsize a'4 })",
       "60@0 62@1 64@2 65@3 67@4 69@5"},
      {R"(\relative c' { c4 \small <e g>4 c })", "60@0 64+67@1 60@2"},
  });
  // Inside markup the same commands do take what follows, also when nested, and only the words
  // remain: x, y and z become "xyz". \bold opens a markup by itself.
  expectElements({
      {R"(c^\markup \small "x" d)", R"(<c >4@0 ^"x"@0 <d >4@1)"},
      {R"(c^\markup { \huge x \normalsize y \teeny \bold z } d)", R"(<c >4@0 ^"xyz"@0 <d >4@1)"},
      {R"(c \bold \large "x" d)", R"(<c >4@0 ^"x"@0 <d >4@1)"},
  });
  EXPECT_THAT(log.warnings(), ElementsAre());
}

TEST(LilyErrors, UnknownThingsAreLoggedAndPassed) {
  const LogCapture log;
  // Reading goes on after every one of these: the c inside the unknown context keeps its place,
  // and the chord that is never closed still gives its c at 2.
  EXPECT_EQ(notesOf(R"(\foo \new Bar { c } \language Deutsch b \language svenska <c)"), "48@0 58@1 48@2");
  EXPECT_THAT(log.warnings(),
              ElementsAre(EndsWith("Lily parser: Unknown command:foo"), EndsWith("Unknown new symbol:<Bar>"),
                          EndsWith("UNHANDLE LANGUAGE:Deutsch"), EndsWith("LANGUAGE NOT HANDLE YET:9"),
                          EndsWith("Error while parsing chord:0 \\language svenska <c")));
}

TEST(LilyErrors, SyntaxErrorsSayWhatIsWrong) {
  // Unlike the unknown names above, each of these stops the reading with a message. Products are
  // checked as well as single numbers: -2 * -3 would give a harmless 6 but is refused for its
  // signs, 65536 * 65536 is 2 to the power of 32, and two nested tuplets of 300/1 make a ratio of
  // 1/90000. 2147483648 is one more than a signed 32-bit number holds.
  const std::vector<Case> cases = {
      {"{ c d", "expected } in lilypond_single"},
      {"<< c }", "expected >> in lilypond_single"},
      {"c & d", "Error while parsing lilypond single"},
      {"c4*x", "Expected int after * (duration)"},
      {"c4*2*x", "Expected int after * (duration)"},
      {"c4*2*3/x", "Expected int after / (duration)"},
      {"c4*2/3*1/0", "Weird duration"},
      // Negative factors do not cancel out, and a product beyond the ticks is refused.
      {"c4*-2*-3", "Weird duration"},
      {"c4*65536*65536", "Weird duration"},
      {"c1*1/65536*1/65536", "Weird duration"},
      {"c0", "Weird duration"},
      {"c4/0", "Weird duration"},
      {"c2147483648", "Number too large: 2147483648"},
      {"r:8", "Cant apply tremolo or not a chord"},
      {R"(\3)", "No last note, cant string"},
      {R"(\time 3)", "Expected / in time"},
      {R"(\times 2 c)", "Expected / in times"},
      {R"(\tuplet 300/1 \tuplet 300/1 c)", "Error in \\tuplet"},
      {R"(\tempo 4 96)", "Expected ="},
      {R"(\repeat twice c)", "Unexpected repeat:twice"},
      {R"(\alternative { c >>)", "Error in alternative group"},
      {"#{ c }", "expected #} in lilypond_single"},
      {R"(\laissezVibrer)", "laissezVibrer: no last note"},
      {R"(\bendAfter #1)", "bendAfter: No last note defined"},
      {R"(\repeat volta c)", "Expected int after repeat type"},
      {R"(\alternative c)", "error in beg alternative group"},
      {R"(\tempo 4 = fast)", "tempo expected int"},
      {R"(\override a b c d)", "expected = or { in override"},
      {R"(\change Staff up)", "expected = in change cmd"},
      {R"(\scaleDurations 2 c)", "Excepted ratio after scaleDurations"},
      {R"(\scaleDurations #'(2 3) c)", "Excepted ratio after scaleDurations"},
      {R"(\scaleDurations 0/1 c)", "Error in \\scaleDurations"},
      {R"(\scaleDurations #'(1 . 0) c)", "Error in \\scaleDurations"},
      {R"(\scaleDurations 1/300 \scaleDurations 1/300 c)", "Error in \\scaleDurations"},
      {R"(\chordmode c)", "unexpected chordmode (no block)"},
  };
  // Compares the whole message, so a change of wording in the reader has to be made here too.
  for (const auto& [text, message] : cases) EXPECT_EQ(errorOf(text), message) << text;
}

}  // namespace
}  // namespace marlo
