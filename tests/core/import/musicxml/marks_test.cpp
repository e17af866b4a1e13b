/*
 * Reads one-part songs and checks what surrounds the notes: clefs, keys, directions, tempo, chord
 * names, tunings, transposition and repeats. The measures are built as text and passed to
 * loadMeasures, and the results are read from the staves or, for repeats and sounding pitch, from
 * the order in which notes are played. The two-staff tests share one measure and show which marks
 * reach both staves and which stay on one.
 */
#include <gmock/gmock.h>

#include "core/chords/fret_diagram.h"
#include "core/elements/direction.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/tempo_change.h"
#include "tests/core/import/musicxml/documents.h"

namespace test {
namespace {

using namespace marlo;
using testing::ElementsAre;

// The backup returns to the start of the measure, so C5 (72) on the first staff and C3 (48) on the
// second sound together.
const std::string kTwoStaves = note("C5", 4) + backup(4) + note("C3", 4, "<staff>2</staff>");

// Joins the marks in tick order with nothing between them, so the expected strings also fix the
// order of marks at the same tick.
std::string directionsOf(const Staff& staff) {
  std::string text;
  for (const Direction* mark : all<Direction>(staff)) text += mark->lily(true, false);
  return text;
}

TEST(MusicXmlMarks, SignaturesGoToTheirStaffOrToAll) {
  // The key has no number and so applies to both staves, while each clef names its staff. Three
  // flats in minor is C minor.
  const auto song =
      loadMeasures({tag("attributes",
                        "<key><fifths>-3</fifths><mode>minor</mode></key>"
                        "<clef number='1'><sign>G</sign><clef-octave-change>-1</clef-octave-change></clef>"
                        "<clef number='2'><sign>F</sign></clef>") +
                    kTwoStaves});
  EXPECT_EQ(staffOf(*song, 0).getClefs().at(0)->getKey(), "treble_8");
  EXPECT_EQ(staffOf(*song, 1).getClefs().at(0)->getKey(), "bass");
  for (const size_t staff : {0u, 1u}) {
    EXPECT_EQ(*staffOf(*song, staff).getKeySignatures().at(0), KeySignatureChange("c", false));
    EXPECT_TRUE(staffOf(*song, staff).getByTick(song->getResolution())->isEndMeasure());
  }
}

TEST(MusicXmlMarks, DirectionsGoToTheFirstStaffOrToAll) {
  // Dynamics and pedal are expected on both staves, words and wedges only on the first. The free
  // text in other-dynamics is treated like words.
  const std::string types =
      "<dynamics><ff/><other-dynamics>subito</other-dynamics></dynamics><words>dolce</words><pedal "
      "type='start'/><wedge type='crescendo'/>";
  const auto song =
      loadMeasures({tag("direction", tag("direction-type", types) + "<sound tempo='96.5'/>") + kTwoStaves +
                    "<sound tempo='0'/>" +
                    tag("direction", tag("direction-type", "<wedge type='stop'/><pedal type='stop'/>"))});
  EXPECT_EQ(directionsOf(staffOf(*song, 0)), "\\ff^\"subito\"^\"dolce\"\\sustainOn\\<\\!\\sustainOff");
  EXPECT_EQ(directionsOf(staffOf(*song, 1)), "\\ff\\sustainOn\\sustainOff");
  // The tempo of 96.5 is cut to 96. The later tempo of 0 stands at the tick asked for here, so the
  // result would differ if it were not ignored.
  EXPECT_EQ(song->getLastTempoChange(song->getResolution())->getTempo(), 96u);
}

TEST(MusicXmlMarks, ChordRootsAndStringsKeepTheirAlter) {
  const auto harmony = [](int alter) {
    return tag("harmony",
               tag("root", "<root-step>B</root-step>" + tag("root-alter", alter)) + "<kind text='m7'/>");
  };
  const auto string = [](int line, const std::string& step, int alter) {
    return tag("staff-tuning line='" + std::to_string(line) + "'",
               tag("tuning-step", step) + tag("tuning-alter", alter) + tag("tuning-octave", 2));
  };
  const auto song =
      loadMeasures({tag("attributes", tag("staff-details", string(1, "E", -1) + string(3, "F", 1))) +
                    harmony(-1) + note("C4", 1) + harmony(0) + note("C4", 1)});
  const auto names = all<FretDiagram>(staffOf(*song));
  EXPECT_EQ(names.at(0)->getName(), "Bbm7");
  EXPECT_EQ(names.at(1)->getName(), "Bm7");
  EXPECT_THAT(staffOf(*song).getTuning(), ElementsAre(42, 0, 39));
}

TEST(MusicXmlMarks, TransposingInstrumentsSoundAtConcertPitch) {
  // C5 is 72, so the first measure sounds at 72 - 2 = 70. In the second the octave change is added
  // to the chromatic one: 72 - 3 - 12 = 57. The key and chord name move along with the notes, C
  // major to B flat and F7 to Eb7, and the note is spelled with a flat.
  const auto song = loadMeasures(
      {tag("attributes", "<key><fifths>0</fifths></key><transpose><chromatic>-2</chromatic></transpose>") +
           "<harmony><root><root-step>F</root-step></root><kind text='7'/></harmony>" + note("C5", 1),
       tag("attributes",
           "<transpose><chromatic>-3</chromatic><octave-change>-1</octave-change></transpose>") +
           note("C5", 1)});
  EXPECT_THAT(played(*song), ElementsAre(70, 57));
  EXPECT_EQ(all<FretDiagram>(staffOf(*song)).at(0)->getName(), "Eb7");
  EXPECT_EQ(staffOf(*song).getKeySignatures().at(0)->getKey(), "bes");
  EXPECT_EQ(all<Chord>(staffOf(*song))[0]->getNotes()[0]->getAccidentals(), -1);
}

TEST(MusicXmlRepeats, ArePlayedAsWritten) {
  const auto bar = [](const std::string& marks) { return tag("barline", marks); };
  const std::string forward = bar("<repeat direction='forward'/>");
  // The backward repeat and the ending stop are left without a barline of their own, so that
  // bar(stop + back) can put both into one.
  const std::string back = "<repeat direction='backward'/>";
  const std::string opens = bar("<ending type='start'/>");
  const std::string stop = "<ending type='stop'/>";
  const std::string c = note("C4", 1), d = note("D4", 1), e = note("E4", 1), f = note("F4", 1);
  struct Case {
    const char* what;
    std::vector<std::string> measures;
    std::vector<int> pitches;
  };
  // Without a forward repeat, playing returns to the start or, with endings, to the music before
  // the first one. In the case of the short last voice, the barline is reached after a backup,
  // with the position at quarter 1 of 2, yet the whole measure has to be repeated. An ending that
  // closes without a repeat lets the music go on, so 64 is followed by 65.
  const Case cases[] = {
      {"a plain repeat", {c, forward + d + bar(back), e}, {60, 62, 62, 64}},
      {"no forward repeat", {c, d + bar(back), e}, {60, 62, 60, 62, 64}},
      {"times at the end",
       {forward + c + bar("<repeat direction='backward' times='3'/>"), d},
       {60, 60, 60, 62}},
      {"times at the start", {bar("<repeat direction='forward' times='3'/>") + c + bar(back)}, {60, 60, 60}},
      {"two sections", {c + bar(back), forward + d + bar(back)}, {60, 60, 62, 62}},
      {"a last voice that stops short",
       {c + d + backup(2) + note("r", 1, "<voice>2</voice>") + bar(back)},
       {60, 62, 60, 62}},
      {"three endings and no forward repeat",
       {c, opens + d + bar(stop + back), opens + e + bar(stop + back),
        opens + f + bar("<ending type='discontinue'/>")},
       {60, 62, 60, 64, 60, 65}},
      {"an ending without a repeat",
       {forward + c, opens + d + bar(stop + back), opens + e + bar(stop), f, opens + c + bar(stop)},
       {60, 62, 60, 64, 65, 60}},
  };
  for (const Case& test : cases) EXPECT_EQ(played(*loadMeasures(test.measures)), test.pitches) << test.what;
  // Both staves repeat together, although the barline is written after the notes of the second.
  EXPECT_THAT(played(*loadMeasures({kTwoStaves + bar(back)})), ElementsAre(72, 48, 72, 48));
}

}  // namespace
}  // namespace test
