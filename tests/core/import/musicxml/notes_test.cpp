/*
 * Checks how durations in divisions become note values, and how the reader places, ties, slurs and
 * marks the notes. The first tests call get_real_duration directly; the others read whole measures
 * and compare either the text from notesOf or the chords themselves. Grace notes hang on their
 * chord as drawables, so they show up in played but not in notesOf. Slurs are followed through the
 * chords and grace notes they point to.
 */
#include <gmock/gmock.h>

#include "core/elements/direction.h"
#include "core/elements/lyrics.h"
#include "core/import/musicxml/durations.h"
#include "tests/core/import/musicxml/documents.h"

namespace test {
namespace {

using namespace marlo;
using testing::ElementsAre;

const std::string kChord = "<chord/>";
const std::string kVoice2 = "<voice>2</voice>";

// The number is fixed at 1, so slurs made here compete for the same open slot; a slur that must
// stay apart is written out with another number.
std::string slur(const std::string& type) { return "<slur number='1' type='" + type + "'/>"; }

TEST(MusicXmlDurations, BecomeNoteValues) {
  struct Case {
    int duration;
    int divisions;
    musicxml::TimeModification tuplet;
    const char* values;
  };
  // The ratio is written normal over actual, {2, 3} for a triplet, the reverse of the argument
  // order of tuplet(3, 2). Lengths that no single value can hold are split, 5 quarters into "1 4".
  // Rounded durations snap to the tuplet: 85/256 is close to 1/3 and becomes an eighth at 2/3. A
  // third without a usable ratio is a scaled value, 3/8 * 8/9 = 1/3 of a quarter, and a ratio with
  // 0 below counts as none.
  const Case cases[] = {
      {0, 1, {}, ""},
      {-3, 1, {}, ""},
      {3, 2, {}, "4. "},
      {7, 2, {}, "2.. "},
      {5, 1, {}, "1 4 "},
      {11, 4, {}, "2 8. "},
      {12, 1, {}, "1 1 1 "},
      {14, 1, {}, "1 1 1. "},
      {1, 3, {2, 3}, "8(2/3) "},
      {85, 256, {2, 3}, "8(2/3) "},
      {69, 480, {4, 7}, "16(4/7) "},
      {3, 5, {4, 5}, "8.(4/5) "},
      {16, 3, {2, 3}, "1(2/3) 1(2/3) "},
      {3, 4, {3, 2}, "8. "},
      {1, 3, {}, "16.*8/9 "},
      {1, 3, {2, 0}, "16.*8/9 "},
  };
  for (const Case& c : cases) {
    std::string text;
    for (const NoteDuration& value : musicxml::get_real_duration(c.duration, c.divisions, c.tuplet)) {
      const DurationTimes ratio = value.getTimes();
      text += value.lily(true);
      if (ratio.isSet())
        text += "(" + std::to_string(ratio.numerator) + "/" + std::to_string(ratio.denominator) + ")";
      text += " ";
    }
    EXPECT_EQ(text, c.values) << c.duration << "/" << c.divisions;
  }
}

TEST(MusicXmlDurations, AlwaysAddUp) {
  // Includes division counts, such as 3 and 10, that do not divide into plain note values. The
  // pieces are summed in quarters and turned back into divisions, so a lost remainder would show
  // up.
  for (const int perQuarter : {1, 3, 8, 10, 256, 480, 1024}) {
    for (int duration = 1; duration < 3000; duration += 7) {
      double quarters = 0;
      for (const auto& value : musicxml::get_real_duration(duration, perQuarter))
        quarters += value.getTicks(4);
      ASSERT_NEAR(quarters * perQuarter, duration, 1e-6) << perQuarter;
    }
  }
}

TEST(MusicXmlNotes, KeepTheirPlaceAndLength) {
  struct Case {
    const char* what;
    std::vector<std::string> measures;
    const char* notes;
  };
  const std::string triplet = tuplet(3, 2);
  // A chord member leaves the position alone, so after a C4 of 4 with an E4 of 5 the next note
  // begins at 4. A measure begins at the furthest point reached in the one before, not where its
  // last voice stopped, and a backup stops at the start. In the last case, 85 + 85 + 86 - 171 = 85
  // divisions, which has to meet the second triplet note at 1/3 and not at 85/256.
  const Case cases[] = {
      {"a pickup numbered 0", {note("G3", 1), note("C4", 4)}, "55@0+1 60@1+4"},
      {"a chord and a rest",
       {note("C4", 1) + note("E4", 1, kChord) + note("r", 2) + note("G4", 1)},
       "60@0+1 64@0+1 67@3+1"},
      {"a split chord", {note("C4", 5) + note("E4", 5, kChord) + note("G4", 1)}, "60@0+5 64@0+5 67@5+1"},
      {"a member split on its own",
       {note("C4", 4) + note("E4", 5, kChord) + note("G4", 2)},
       "60@0+4 64@0+5 67@4+2"},
      {"a member of no chord", {note("C4", 1, kChord) + note("D4", 1)}, "60@0+1 62@1+1"},
      {"a dotted breve", {note("C4", 12) + note("D4", 1)}, "60@0+12 62@12+1"},
      {"a tie, and one that is only drawn",
       {note("C4", 1, "<tie type='start'/>"),
        note("C4", 1, tag("notations", "<tied type='start'/>")) + note("C4", 1)},
       "60@0+2 60@2+1"},
      {"later divisions",
       {note("C4", 1), divisions(8) + note("D4", 4) + note("E4", 4)},
       "60@0+1 62@1+0.5 64@1.5+0.5"},
      {"a short last voice",
       {note("C4", 4) + backup(3) + note("E4", 1, kVoice2), note("D4", 1)},
       "60@0+4 64@1+1 62@4+1"},
      {"a backup beyond the start", {note("C4", 1) + backup(9) + note("E4", 1, kVoice2)}, "60@0+1 64@0+1"},
      {"forwards off the notes' grid",
       {divisions(3) + tag("forward", tag("duration", 1)) + note("C4", 3) +
            tag("forward", tag("duration", 2)),
        note("D4", 3)},
       "60@0.333333+1 62@2+1"},
      {"a backup over rounded triplets",
       {divisions(256) + note("C4", 85, triplet) + note("D4", 85, triplet) + note("E4", 86, triplet) +
            backup(171) + note("G4", 171, kVoice2 + triplet),
        note("A4", 256)},
       "60@0+0.333333 62@0.333333+0.333333 67@0.333333+0.666667 64@0.666667+0.333333 69@1+1"},
  };
  for (const Case& c : cases) EXPECT_EQ(notesOf(staffOf(*loadMeasures(c.measures))), c.notes) << c.what;
}

TEST(MusicXmlNotes, EveryGraceNoteLeadsToItsChord) {
  const auto song =
      loadMeasures({grace("D4") + grace("r") + grace("E4") + grace("G4", kChord) + note("C4", 1)});
  EXPECT_EQ(notesOf(staffOf(*song)), "60@0+1");
  EXPECT_THAT(played(*song), ElementsAre(62, 64, 67, 60));
  // Two drawables hold the three grace notes: D4 alone, and E4 with G4 as one chord. The grace
  // rest leaves nothing behind.
  EXPECT_EQ(all<Chord>(staffOf(*song))[0]->getDrawables().size(), 2u);
}

TEST(MusicXmlNotes, SlursLinkTheirOwnEnds) {
  const auto with = [](const std::string& slurs) { return tag("notations", slurs); };
  // A note that both ends and begins a slur has to handle the stop first, or it would close the
  // slur it has just opened. The first stop finds no open slur and is ignored. The closing grace
  // note has no chord after it to hold it, so the slur from F4 must not keep pointing to it.
  const auto song =
      loadMeasures({note("C4", 1, with(slur("stop") + slur("start"))) +
                    note("D4", 1, with(slur("stop") + slur("start"))) + note("E4", 1, with(slur("stop"))) +
                    note("F4", 1, with(slur("start"))) + grace("G4", with(slur("stop")))});
  const auto chords = all<Chord>(staffOf(*song));
  EXPECT_EQ(chords[0]->getSlurFrom(), nullptr);
  EXPECT_EQ(chords[0]->getSlurTo(), chords[1]);
  EXPECT_EQ(chords[1]->getSlurTo(), chords[2]);
  EXPECT_EQ(chords[3]->getSlurTo(), nullptr) << "the grace note has ended with the reader";
}

TEST(MusicXmlNotes, ASlurFromAGraceNoteLeavesTheOneAroundItOpen) {
  // Slur 2 spans all three chords while slur 1 runs from the grace note to D4. Starting and ending
  // the inner one must not touch the outer one.
  const auto song = loadMeasures({note("C4", 1, tag("notations", "<slur number='2' type='start'/>")) +
                                  grace("E4", tag("notations", slur("start"))) +
                                  note("D4", 1, tag("notations", slur("stop"))) +
                                  note("C4", 1, tag("notations", "<slur number='2' type='stop'/>"))});
  const auto chords = all<Chord>(staffOf(*song));
  EXPECT_EQ(chords[0]->getSlurTo(), chords[2]);
  EXPECT_EQ(chords[1]->getSlurFrom(), chords[1]->getDrawables().at(0).get());
}

TEST(MusicXmlNotes, CarryTheirSpellingAndMarks) {
  // The detached-legato mark comes out as two, staccato and tenuto, and of the two dynamics only
  // the last is kept.
  const std::string notations =
      "<fermata/><articulations><detached-legato/></articulations><arpeggiate/><glissando type='start'/>"
      "<technical><down-bow/><string>3</string><fingering>2</fingering></technical>"
      "<ornaments><trill-mark/><tremolo>3</tremolo></ornaments><dynamics><p/><sf/></dynamics>";
  std::string marked =
      note("Bb3", 1, tag("notations", notations) + "<lyric number='2'><text>la</text></lyric>");
  // The six characters replaced are the opening "<note>" tag, which the helper writes without
  // attributes. The velocity of 70.9 is later cut to 70.
  marked.replace(0, 6, "<note dynamics='70.9'>");
  const auto song = loadMeasures({marked + note("A#3", 1)});
  const auto chords = all<Chord>(staffOf(*song));

  EXPECT_EQ(chords[0]->drawables_post_lily(true),
            "\\fermata\\staccato\\tenuto\\downbow\\trill\\sf \\arpeggio");
  EXPECT_EQ(chords[0]->tremolo, 3);
  EXPECT_EQ(chords[0]->getNotes()[0]->lily(false, false), "\\slide #1 bes-2\\3");
  EXPECT_EQ(chords[0]->getNotes()[0]->getVelocity(), 70);
  // A#3 and Bb3 are the same key, 58, so only the spelling can tell them apart.
  EXPECT_EQ(chords[1]->getNotes()[0]->lily(true, false), "ais");
  const Lyrics* syllable = all<Lyrics>(staffOf(*song)).at(0);
  EXPECT_EQ(syllable->text, "la");
  EXPECT_EQ(syllable->number, 2);
}

}  // namespace
}  // namespace test
