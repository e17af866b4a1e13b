/*
 * Builds small MusicXML texts with the shared helpers, reads them through MusicXML and checks the
 * parts, pitches, instrument settings, song texts and warnings that come out. Several tests go
 * through load, while those about failure hold the reader themselves because they also ask
 * hasMusic. A LogCapture is created before the reading whose warnings it is asked for. Expected
 * notes are short strings such as "60@0+4", pitch 60 at quarter 0 for four quarters, so that one
 * comparison covers pitch, place and length.
 */
#include <gmock/gmock.h>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/import/musicxml/metadata.h"
#include "core/import/musicxml/music_xml.h"
#include "core/io/import_entry.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tests/core/import/musicxml/documents.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace test {
namespace {

using namespace marlo;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// A single quarter note of pitch 60, enough to count as music in these tests.
const std::string kMeasure = divisions(1) + note("C4", 1);

std::string withMeasure(const std::string& content) { return document(part("P1", {content})); }

// The part-list entry and the part share the id P1, which is what ties the instrument to the
// notes.
std::shared_ptr<Scores> loadInstrument(const std::string& instrument, const std::string& measure = kMeasure) {
  return load(document(part("P1", {measure}), tag("score-part id='P1'", instrument)));
}

TEST(MusicXmlDocument, PartsComeInItsOrder) {
  std::string list, parts;
  // The ids are in neither alphabetical nor numeric order, so a reader that sorted them would fail
  // here. "silent" is listed but gets no part element, and is expected to be left out without a
  // warning.
  for (const std::string id : {"Z", "P10", "silent", "P2", "A"}) {
    list +=
        tag("score-part id='" + id + "'", tag("part-name", id) + tag("part-name-display", "<display-text/>"));
    if (id != "silent") parts += part(id, {kMeasure});
  }
  LogCapture log;
  const auto song = load(document(parts, list));
  std::vector<std::string> names;
  for (const auto& score : song->parts) names.push_back(score->name);
  EXPECT_THAT(names, ElementsAre("Z", "P10", "P2", "A"));
  EXPECT_THAT(log.warnings(), IsEmpty());
}

// In the timewise form the measures are outermost and each holds a piece of both parts, so
// position and divisions have to be kept per part. B sets two divisions in the first measure, and
// its G3 of duration 1 in the second therefore lasts half a quarter.
TEST(MusicXmlDocument, TimewiseGivesTheSameNotesWithoutBarLines) {
  const std::string first = divisions(1) + note("C4", 4) + backup(4) + note("E4", 1, "<voice>2</voice>");
  const auto measure = [](const std::string& a, const std::string& b) {
    return tag("measure", tag("part id='A'", a) + tag("part id='B'", b));
  };
  const auto song = load(tag(
      "score-timewise", measure(first, divisions(2) + note("r", 8)) + measure(note("D4", 1), note("G3", 1))));
  EXPECT_EQ(notesOf(staffOf(*song, 0, 0)), "60@0+4 64@0+1 62@4+1");
  EXPECT_EQ(notesOf(staffOf(*song, 0, 1)), "55@4+0.5");
  // The resolution is the number of ticks in a whole note, so this asks at quarter 4, where the
  // first measure ends.
  EXPECT_THAT(staffOf(*song).getBarForTick(song->getResolution()), IsEmpty());
}

TEST(MusicXmlDocument, InstrumentsGiveProgramVolumeAndStrings) {
  const auto sound = [](const std::string& name) {
    return tag("score-instrument id='I'", tag("instrument-sound", name));
  };
  const auto midi = [](const std::string& content) { return tag("midi-instrument id='I'", content); };
  struct Case {
    std::string instrument;
    int program;
    unsigned volume;
    size_t strings;
  };
  // Programs in the file count from 1, so 34 becomes 33, while 0 and 129 are held within 0 to 127.
  // Volume is a percentage: 80 gives 127 * 0.8 = 101.6, rounded to 102, and 900 stops at 127,
  // which is also the result when no volume is given.
  const Case cases[] = {
      {midi(tag("midi-program", 0) + tag("volume", 80)), 0, 102, 6},
      {midi(tag("midi-program", 129) + tag("volume", 900)), 127, 127, 6},
      {sound("brass.trumpet.bflat") + midi(tag("volume", 50)), 56, 64, 6},
      {sound("strings.violin.baroque"), 0, 127, 6},
      {sound("voice.alto") + midi(tag("midi-program", 34)), 33, 127, 4},
  };
  for (const Case& c : cases) {
    const auto score = loadInstrument(c.instrument)->parts[0];
    EXPECT_EQ(score->getProgram(), c.program) << c.instrument;
    EXPECT_EQ(score->volume, c.volume) << c.instrument;
    EXPECT_EQ(score->getTuning().size(), c.strings) << c.instrument;
  }

  // F1 is 29, one semitone above the low E of a standard bass, so only the fourth string can play
  // it.
  const auto bass = loadInstrument(sound("pluck.bass.electric"), divisions(1) + note("F1", 1));
  EXPECT_EQ(all<Chord>(staffOf(*bass))[0]->getNotes()[0]->getStringNumber(), 4);

  // The first hit names its instrument, whose midi-unpitched 39 counts from 1 and gives 38. The
  // second names none and falls back on its display position E4, which is 64.
  const std::string hit =
      "<unpitched><display-step>E</display-step><display-octave>4</display-octave></unpitched>"
      "<duration>1</duration>";
  const auto drums =
      loadInstrument(midi(tag("midi-unpitched", 39)),
                     divisions(1) + tag("note", hit + "<instrument id='I'/>") + tag("note", hit));
  EXPECT_TRUE(drums->parts[0]->isPercussion());
  EXPECT_THAT(played(*drums), ElementsAre(38, 64));
}

TEST(MusicXmlDocument, NumbersAreSumsOrLeadingIntegers) {
  // A sum is added up, 3+2 giving 5, while a fraction is cut off, 3.9 giving 3. In the last case
  // the number stands inside a child element, whose text is used.
  const std::pair<const char*, const char*> cases[] = {{"3+2", "60@0+5"},
                                                       {"3+", "60@0+3"},
                                                       {"3+x", "60@0+2"},
                                                       {"3.9", "60@0+3"},
                                                       {"<value>2</value>", "60@0+2"}};
  for (const auto& [text, notes] : cases) {
    const std::string pitch = "<pitch><step>C</step><octave>4</octave></pitch>";
    EXPECT_EQ(notesOf(staffOf(*loadMeasures({tag("note", pitch + tag("duration", text))}))), notes) << text;
  }
}

TEST(MusicXmlDocument, FaultsAreLoggedAndReadingGoesOn) {
  const std::pair<std::string, const char*> cases[] = {
      {"<figured-bass/>", "Not handle element type"},
      {"<note><rest/></note>", "NO DURATION DEFINED"},
      {"<note><duration>1</duration></note>", "NO MIDI CODE DEFINED"},
      {"<note><pitch/><duration>1</duration></note>", "ERROR TO MIDI"},
      {note("H4", 1), "Not handled step in parse_pitch"},
      {divisions(0) + note("C4", 1), "NO DIVISION DEFINED"},
      {"<attributes><key><mode>dorian</mode></key></attributes>", "NOT HANDLED KEY MODE"},
      {"<attributes><time><beat-type>x</beat-type><y/></time></attributes>",
       "Not handle element type in time"},
      {"<attributes><clef><sign>jianpu</sign></clef></attributes>", "CLEF NOT HANDLED"},
      {"<harmony><function/></harmony>", "Not handle element type:function"},
      {"<barline><ending/></barline>", "UNEXPECTED ENDING TYPE 2"},
  };
  // The fault fills the first measure and D4 the second, so a final pitch of 62 proves that
  // reading went on past the faulty measure.
  for (const auto& [fault, warning] : cases) {
    LogCapture log;
    EXPECT_EQ(played(*loadMeasures({fault, note("D4", 1)})).back(), 62) << fault;
    EXPECT_THAT(log.warnings(), Contains(EndsWith(warning)));
  }
}

TEST(MusicXmlDocument, AnElementRepeatedThroughTheFileIsWarnedOfAFewTimesAndCounted) {
  std::string unknown;
  for (int element = 0; element < 40; ++element) unknown += "<x/>";
  LogCapture log;
  // The 80 unknown elements are spread over two measures and counted together: 10 lines are
  // written and the closing line counts the other 70.
  EXPECT_THAT(played(*loadMeasures({unknown + note("D4", 1), unknown})), ElementsAre(62));
  const std::vector<std::string> warnings = log.warnings();
  ASSERT_EQ(warnings.size(), limits::kMaxLinesPerLogStatement + 1);
  EXPECT_THAT(warnings.front(), EndsWith("Not handle element type"));
  EXPECT_THAT(warnings.back(), EndsWith(" left out 70 more lines from here"));
}

TEST(MusicXmlDocument, GivesNoMusicWhenUnreadableOrBeyondTheLimits) {
  std::string longNotes;
  // Each of these notes lasts 99,999 whole notes and has to be split into tied values, so the ten
  // come to nearly a million.
  for (int i = 0; i < 10; ++i) longNotes += note("C4", 399'996);
  // The last three texts begin with a good C4 that must not survive: a reading that goes beyond a
  // limit gives up the whole song, not just the note at fault.
  const std::pair<std::string, const char*> cases[] = {
      {"<score-partwise>", "Error while parsing xml file"},
      {"<html/>", "no score-partwise or score-timewise"},
      {document(""), "no part found"},
      {document(part("P1", {})), "no measure found in this track"},
      {"<score-timewise/>", "no measure found"},
      {withMeasure(kMeasure + note("C4", INT32_MAX)), "A note is too long"},
      {withMeasure(kMeasure + longNotes), "notes and elements"},
      {withMeasure(kMeasure + divisions(INT32_MAX) + note("C4", 1)), ""},
  };
  for (const auto& [text, warning] : cases) {
    LogCapture log;
    MusicXML reader;
    reader.load_from_content(text);
    EXPECT_FALSE(reader.hasMusic()) << warning;
    // After a failed reading get_scores still returns a song that can be dereferenced, with
    // nothing to play in it.
    EXPECT_THAT(played(*reader.get_scores()), IsEmpty());
    EXPECT_THAT(log.warnings(), Contains(EndsWith(warning)));
  }
}

TEST(MusicXmlDocument, ATextAboveTheSizeLimitIsNotParsed) {
  const std::string text =
      tag("score-partwise", "<work><work-title>Suite</work-title></work>" + part("P1", {kMeasure}));
  // Spaces after the root element are legal XML, so the padding changes the size and nothing else.
  // The size asked for must not be below that of the text, since the subtraction is unsigned.
  const auto padded = [&](size_t size) { return text + std::string(size - text.size(), ' '); };
  // A text of exactly the limit is still accepted and one byte more is refused, by the reader and
  // by the metadata function alike.
  EXPECT_THAT(played(*load(padded(limits::kMaxXmlBytes))), ElementsAre(60));
  EXPECT_THAT(extract_metadata_from_content(padded(limits::kMaxXmlBytes)), ElementsAre("Suite"));

  LogCapture log;
  MusicXML reader;
  reader.load_from_content(padded(limits::kMaxXmlBytes + 1));
  EXPECT_FALSE(reader.hasMusic());
  EXPECT_THAT(log.warnings(), Contains(EndsWith("The MusicXML file is larger than 32 MB")));
  EXPECT_THAT(extract_metadata_from_content(padded(limits::kMaxXmlBytes + 1)), IsEmpty());
}

TEST(MusicXmlDocument, OnlyOneWithMusicReplacesTheManagersSong) {
  AbstractScoreManager manager(false);
  convertFromString(manager, withMeasure(kMeasure), "xml");
  ASSERT_TRUE(manager.scores);
  // The first text is not well-formed, and the second is but holds no notes. After both, the
  // manager must still have the song from before.
  for (const std::string& text : {std::string("<broken"), withMeasure(divisions(1))}) {
    convertFromString(manager, text, "xml");
    EXPECT_THAT(played(*manager.scores), ElementsAre(60)) << text;
  }
}

TEST(MusicXmlDocument, AFileWithNulBytesGivesItsMusicAndItsTexts) {
  // The texts stand in a different order from the expected result, which has the title first, then
  // the credit words, then the creators. Each line becomes an entry of its own, and the blank line
  // between Ann and Bob gives none.
  std::string text =
      tag("score-partwise",
          "<identification><creator>Ann\r\n\r\nBob</creator><rights>None</rights></identification>"
          "<credit><credit-words>One\nTwo</credit-words></credit>"
          "<work><work-title>Suite No. 1</work-title></work>" +
              part("P1", {kMeasure}));
  // The NUL lands inside the opening root tag, after "<scor", so that tag matches its closing one
  // only if the NUL is dropped before parsing.
  text.insert(5, 1, '\0');
  const TempFolder folder;
  ASSERT_TRUE(save_whole_file(folder / "suite.xml", text));

  EXPECT_THAT(played(*MusicXML((folder / "suite.xml").c_str()).get_scores()), ElementsAre(60));
  EXPECT_THAT(extract_metadata(folder / "suite.xml"), ElementsAre("Suite No. 1", "One", "Two", "Ann", "Bob"));
  EXPECT_THAT(extract_metadata(folder / "missing.xml"), IsEmpty());
  EXPECT_THAT(extract_metadata_from_content(withMeasure(kMeasure)), IsEmpty());
}

}  // namespace
}  // namespace test
