/*
 * Checks how chord diagrams are read from text, written back, compared and measured, and how the
 * tables of known diagrams are searched by chord, frets and instrument. Text runs from the lowest
 * string to the highest, while a vector given to the constructor runs the other way. The helpers
 * turn text into a chord name and then into a table entry, which is null when the chord has none.
 * Where a lookup should return a stored diagram, the tests compare pointers rather than contents.
 */
#include "core/chords/diagram.h"

#include <gmock/gmock.h>

#include "core/chords/all_diagrams.h"
#include "core/chords/chord_parser.h"
#include "tests/support/log_capture.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr auto kGuitar = INSTRUMENT_TYPE::Guitar;

Diagram parsed(std::string_view text) {
  Diagram diagram;
  Diagram::parseDiagram(text, diagram);
  return diagram;
}

ChordName chord(std::string_view text) { return ParserChordName(text).result(); }

const DiagramsPerChord* entry(std::string_view text, INSTRUMENT_TYPE instrument) {
  return AllDiagrams::instance()->getDiagramsPerChord(chord(text), instrument);
}

TEST(Diagram, TextFormsReadBack) {
  EXPECT_EQ(Diagram({0, 1, 0, 2, 3, -1}).toString(), "\"x32010\"");
  EXPECT_EQ(parsed("xx0232-").toString(), "\"xx0232\"");
  EXPECT_EQ(parsed("").toString(), "[]");
  // The quoted output of toString is parsed again, so the reader has to accept the quotation
  // marks. Letters continue after 9: a is 10, c is 12 and f is 15.
  const Diagram barre = parsed(parsed("xacfca-x12341-9").toString());
  EXPECT_THAT(barre.getFrets(), ElementsAre(-1, 10, 12, 15, 12, 10));
  EXPECT_THAT(barre.getFingers(), ElementsAre(-1, 1, 2, 3, 4, 1));
  EXPECT_THAT(AllDiagrams::convertString("x0g-1x"),
              testing::Pair(ElementsAre(-1, 0, 16), ElementsAre(1, -1)));
}

TEST(Diagram, WhatHasNoCharacterIsLoggedAndMuted) {
  const test::LogCapture log;
  EXPECT_EQ(parsed("57g-1a").toString(), "\"57x-1x\"");
  // Writing starts from the last element of the vector, so 16 comes out first as g, and -2 is
  // reported before 17.
  EXPECT_EQ(Diagram({17, -2, 16}).toString(), "\"gxx\"");
  EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("c not known g"), EndsWith("c not known a"),
                                          EndsWith("error fret -2"), EndsWith("error fret 17")));
}

TEST(Diagram, AMutedStringMatchesAnyFret) {
  const Diagram c = parsed("x32010");
  // An x on either side matches, fingers after the dash are ignored, and a shorter text is
  // compared only as far as it goes, so the empty one matches too.
  for (const char* text : {"332010", "x3x010", "x32010-999999", "x32", ""})
    EXPECT_TRUE(c.isFretEqual(text)) << text;
  EXPECT_FALSE(c.isFretEqual("x32011"));
  EXPECT_TRUE(c.isEqual(parsed("03201x")));
  // Four strings against six count as equal even though the frets differ.
  EXPECT_TRUE(c.isEqual(parsed("9999")));
  EXPECT_FALSE(c.isEqual(parsed("x32013")));
}

TEST(Diagram, SoundsAsAGuitarWithoutChangingItsText) {
  const Diagram c = parsed("x32010");
  // In standard tuning the open strings are 40, 45, 50, 55, 59 and 64. With frets x32010 they
  // sound 48, 52, 55, 60 and 64, listed here from the highest.
  EXPECT_THAT(c.getMidiNotes(), ElementsAre(64, 60, 55, 52, 48));
  EXPECT_EQ(c.toPianoString(), "[]");
  EXPECT_THAT(parsed("0003").getMidiNotes(), IsEmpty());
}

TEST(Diagram, KnowsItsExtent) {
  EXPECT_EQ(Diagram().getWidth(0.5f), 100);
  EXPECT_EQ(parsed("0003").getWidth(1), 90);
  EXPECT_EQ(parsed("x32010").getWidth(2), 182);
  std::pair<int, int> strings;
  // Indexes count from the left of the text and an open string counts as played, giving 1 to 4.
  // With every string muted the minimum is the string count and the maximum 0, so minimum >
  // maximum means nothing is played.
  parsed("x3x01x").getStrMinMax(strings.first, strings.second);
  EXPECT_EQ(strings, std::pair(1, 4));
  parsed("xxxx").getStrMinMax(strings.first, strings.second);
  EXPECT_EQ(strings, std::pair(4, 0));
}

TEST(AllDiagrams, ListsTheChordsOfEachInstrument) {
  AllDiagrams& all = *AllDiagrams::instance();
  EXPECT_EQ(all.getAllcodes(kGuitar).size(), 370u);
  EXPECT_EQ(*all.getAllcodes(kGuitar).rbegin(), 220300);
  EXPECT_EQ(all.getAllcodes(INSTRUMENT_TYPE::Ukulele).size(), 180u);
  EXPECT_EQ(all.getAllcodes(INSTRUMENT_TYPE::Piano).size(), 384u);
  EXPECT_THAT(all.getAllcodes(INSTRUMENT_TYPE::None), IsEmpty());
  // Semitones above C, not folded into one octave: A is 9, then 9+4, 9+7 and 9+10.
  EXPECT_EQ(entry("A7", INSTRUMENT_TYPE::Piano)->getFirstDiagrams()->toString(), "[9,13,16,19]");
}

TEST(AllDiagrams, FallsBackOnTheChordWithoutItsBass) {
  EXPECT_NE(entry("C/E", kGuitar), entry("C", kGuitar));
  EXPECT_EQ(entry("C/G#", kGuitar), entry("C", kGuitar));
  EXPECT_EQ(entry("Caug", kGuitar), nullptr);
  const test::LogCapture log;
  EXPECT_EQ(AllDiagrams::instance()->getDiagramByString(chord("C+"), "", kGuitar), nullptr);
  EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("not find chordName : Caug")));
}

TEST(AllDiagrams, FindsFretsInEitherOrderOrMakesADiagram) {
  const auto find = [](const char* name, const std::vector<int>& frets) {
    return AllDiagrams::instance()->getDiagramByFret(chord(name), frets, kGuitar);
  };
  const Diagram* open = entry("C", kGuitar)->getFirstDiagrams();
  EXPECT_EQ(find("C", {-1, 3, 2, 0, 1, 0}), open);
  EXPECT_EQ(find("C", {0, 1, 0, 2, 3, -1}), open);
  EXPECT_EQ(find("C", {}), open);
  EXPECT_EQ(find("C", {8, 10, 10, 9, 8, 8})->toString(), "\"8aa988-134211\"");
  // No stored C shape has these frets, so a diagram without fingers is made, taking the vector as
  // highest string first.
  EXPECT_EQ(find("C", {1, 1, 1, 1, 1, 2})->toString(), "\"211111\"");
  EXPECT_EQ(find("Caug", {})->toString(), "[]");
}

TEST(AllDiagrams, OtherDiagramsLeaveOutThoseThatOnlyMuteDifferently) {
  std::vector<const Diagram*> others;
  const DiagramsPerChord* c = entry("C", kGuitar);
  c->getOtherDiagrams(c->getFirstDiagrams(), others);
  ASSERT_EQ(others.size(), 12u);
  EXPECT_EQ(others[0]->toString(), "\"8aa988-134211\"");
  // The vector still holds twelve guitar diagrams here, so the call must replace its contents
  // rather than append.
  entry("C", INSTRUMENT_TYPE::Piano)->getOtherDiagrams(c->getFirstDiagrams(), others);
  EXPECT_THAT(others, IsEmpty());
}

TEST(AllDiagrams, TheFirstEntryOfACodeStays) {
  const test::LogCapture log;
  AllDiagramsByTuning ukulele(INSTRUMENT_TYPE::Ukulele);
  // Four frets are followed by four fingers, one byte each; \377 is -1 as a signed byte and is
  // written as x.
  ukulele.addDiagrams(100000, "\377\4\3\3\377\2\1\1", 1);
  ukulele.addDiagrams(100000, "\0\0\0\3\0\0\0\3", 1);
  EXPECT_EQ(ukulele.getDiagramsPerChord(ChordName())->getFirstDiagrams()->toString(), "\"x433-x211\"");
  EXPECT_THAT(log.warnings(), ElementsAre(EndsWith(" 100000")));
}

}  // namespace
}  // namespace marlo
