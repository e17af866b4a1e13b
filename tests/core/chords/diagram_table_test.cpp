// Holds the generated fingerings to the rules of harmony and of the hand. The chords and tunings are
// spelled out here afresh, so that a fault in the generator cannot hide behind the same fault in its test.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/chords/all_diagrams.h"
#include "core/chords/chord_parser.h"

namespace marlo {
namespace {

// The value of each name is its distance from the root in semitones, so the order must not change.
enum Interval { Root, Min2, Ninth, Min3, Maj3, Fourth, Dim5, Fifth, Aug5, Sixth, Min7, Maj7 };

// The tones that make up a chord type. A diagram fails if it lacks a defining tone or sounds one
// that is in neither set.
struct Formula {
  std::set<int> defining;
  // These may be left out, such as the fifth of a seventh chord, because a hand cannot reach every
  // tone.
  std::set<int> optional;
};

// The key is the type number from the middle digits of a chord code. A code whose type has no
// entry makes at() throw, so a type added to the generated table needs its formula here as well.
const std::map<int, Formula> kFormulaOfType = {
    {0, {{Root, Maj3, Fifth}, {}}},
    {1, {{Root, Min3, Fifth}, {}}},
    {2, {{Root, Maj3, Min7}, {Fifth}}},
    {3, {{Root, Fifth}, {}}},
    {4, {{Root, Min3, Min7}, {Fifth}}},
    {5, {{Root, Fourth, Fifth}, {}}},
    {6, {{Root, Maj3, Maj7}, {Fifth}}},
    {7, {{Root, Ninth, Fifth}, {}}},
    {8, {{Root, Maj3, Ninth}, {Fifth}}},
    {10, {{Root, Maj3, Min7, Ninth}, {Fifth}}},
    {11, {{Root, Maj3, Sixth}, {Fifth}}},
    {12, {{Root, Min3, Min7, Ninth}, {Fifth}}},
    {13, {{Root, Fourth, Min7}, {Fifth}}},
    {14, {{Root, Min3, Sixth}, {Fifth}}},
    {15, {{Root, Min3, Dim5}, {}}},
    {16, {{Root, Min3, Dim5, Sixth}, {}}},
    {17, {{Root, Maj3, Maj7, Ninth}, {Fifth}}},
    {18, {{Root, Min3, Min7, Fourth}, {Fifth, Ninth}}},
    {19, {{Root, Maj3, Min7, Fourth}, {Fifth, Ninth}}},
    {21, {{Root, Maj3}, {}}},
    {22, {{Root, Min3, Dim5, Min7}, {}}},
};

/// Its code names no root, and its two records are fixed.
constexpr int kUnnamedChord = 220300;

// Works out the sounding pitches and compares them with the formula. For C/E, code 100014, the
// root is 10 - 10 = 0, the type 0 and the bass 14 - 10 = 4. The frets 032010 give 40, 48, 52, 55,
// 60 and 64, and 40 % 12 is 4, as the bass requires.
void expectSoundsChord(const std::vector<int>& frets, const std::vector<int>& openStrings, int code) {
  const int root = code / 10000 - 10;
  const Formula& formula = kFormulaOfType.at(code / 100 % 100);
  const bool isSlashChord = code % 100 != 0;
  std::vector<int> pitches;
  for (size_t string = 0; string < frets.size(); ++string) {
    // A fret of -1 is a muted string and has no pitch.
    if (frets[string] >= 0) pitches.push_back(openStrings[string] + frets[string]);
  }
  // The lowest note need not be on the first string: the ukulele's first string is tuned higher
  // than its second.
  std::sort(pitches.begin(), pitches.end());
  if (isSlashChord) {
    EXPECT_EQ(pitches.at(0) % 12, code % 100 - 10) << "the lowest note is not the bass";
  }
  std::set<int> missing = formula.defining;
  for (size_t index = 0; index < pitches.size(); ++index) {
    // The open strings start at 40 and a root is at most 11, so the difference is positive and the
    // remainder lies between 0 and 11.
    const int interval = (pitches[index] - root) % 12;
    missing.erase(interval);
    const bool isChordTone = formula.defining.contains(interval) || formula.optional.contains(interval);
    // The bass of a slash chord may be foreign to the chord, but just as its lowest note.
    EXPECT_TRUE(isChordTone || (isSlashChord && index == 0)) << "foreign tone " << pitches[index];
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

/// The fewest fingers that hold the frets: one finger lies flat until a string must ring lower.
int fingersNeeded(const std::vector<int>& frets) {
  int fingers = 0;
  // These are the frets at which a finger still lies flat at the current string.
  std::set<int> barres;
  for (const int fret : frets) {
    // A lower fret lifts the fingers above it, and an open or muted string lifts them all. For
    // 133211 the set grows to 1 and 3, loses the 3 when the 2 arrives, and the closing 1s reuse
    // the first finger, which makes three fingers.
    barres.erase(barres.upper_bound(fret), barres.end());
    if (fret > 0 && barres.insert(fret).second) ++fingers;
  }
  return fingers;
}

void expectFitsTheHand(const std::vector<int>& frets) {
  for (const int fret : frets) {
    EXPECT_TRUE(fret >= -1 && fret <= 15);
    // Fretted strings may lie at most three frets apart, which makes four frets in all. Open and
    // muted strings do not count.
    for (const int other : frets) EXPECT_FALSE(fret > 0 && other > fret + 3) << "more than four frets";
  }
  EXPECT_LE(fingersNeeded(frets), 4);
}

void expectFingersMatch(const std::vector<int>& frets, const std::vector<int>& fingers) {
  for (size_t left = 0; left < frets.size(); ++left) {
    if (frets[left] <= 0) {
      // Such a string repeats its fret as its finger: 0 if open, -1 if muted.
      EXPECT_EQ(fingers[left], frets[left]) << "a finger on an open or muted string";
      continue;
    }
    EXPECT_TRUE(fingers[left] >= 1 && fingers[left] <= 4);
    for (size_t right = left + 1; right < frets.size(); ++right) {
      if (frets[right] <= 0) continue;
      // The product is negative only if the higher fret has the lower finger. Frets 1 and 3 with
      // fingers 3 and 1 give (1 - 3) * (3 - 1) = -4.
      EXPECT_GE((fingers[right] - fingers[left]) * (frets[right] - frets[left]), 0) << "crossed fingers";
      if (fingers[right] != fingers[left]) continue;
      EXPECT_EQ(frets[right], frets[left]) << "one finger on two frets";
      // A finger that holds two strings presses those between them too. One of them may have a
      // higher fret, but a lower or open one could not sound.
      for (size_t under = left; under < right; ++under)
        EXPECT_GE(frets[under], frets[left]) << "broken barre";
    }
  }
}

struct Totals {
  size_t records = 0;
  size_t slashRecords = 0;
  size_t unfingered = 0;
};

// Runs the checks on each diagram of an instrument and counts what it has seen, so that the caller
// can also notice records that went missing.
Totals checkEveryRecord(INSTRUMENT_TYPE instrument, const std::vector<int>& openStrings) {
  Totals totals;
  for (const int code : AllDiagrams::instance()->getAllcodes(instrument)) {
    // Its root digits stand for 12, one past B, so the pitch checks do not apply.
    if (code == kUnnamedChord) continue;
    const ChordName name(code);
    std::set<std::vector<int>> seen;
    for (const Diagram& diagram :
         AllDiagrams::instance()->getDiagramsPerChord(name, instrument)->getAllDiagrams()) {
      SCOPED_TRACE(name.toString() + " " + diagram.toString());
      expectSoundsChord(diagram.getFrets(), openStrings, code);
      expectFitsTheHand(diagram.getFrets());
      // A diagram without fingering has -1 for each string. The round brackets matter, since
      // braces would make a vector of two elements.
      const bool isFingered = diagram.getFingers() != std::vector(openStrings.size(), -1);
      if (isFingered) expectFingersMatch(diagram.getFrets(), diagram.getFingers());
      // The set is empty only at the first diagram, the default one, and that one must have a
      // fingering. The frets must therefore be inserted after this check.
      EXPECT_TRUE(isFingered || !seen.empty()) << "the default diagram has no fingers";
      EXPECT_TRUE(seen.insert(diagram.getFrets()).second) << "a second record of these frets";
      ++totals.records;
      totals.slashRecords += name.hasBass;
      totals.unfingered += !isFingered;
    }
  }
  return totals;
}

TEST(DiagramTable, EveryRecordSoundsItsChordAndCanBePlayed) {
  // The open strings are MIDI note numbers, where 60 is middle C, from the first string of a
  // diagram to the last.
  const Totals guitar = checkEveryRecord(INSTRUMENT_TYPE::Guitar, {40, 45, 50, 55, 59, 64});
  // The exact totals catch a regenerated table that loses or gains records while those that remain
  // are still valid.
  EXPECT_EQ(guitar.records, 2008u);
  EXPECT_EQ(guitar.slashRecords, 393u);
  EXPECT_EQ(guitar.unfingered, 733u);
  const Totals ukulele = checkEveryRecord(INSTRUMENT_TYPE::Ukulele, {67, 60, 64, 69});
  EXPECT_EQ(ukulele.records, 180u);
  EXPECT_EQ(ukulele.unfingered, 0u);
}

TEST(DiagramTable, TheDefaultIsTheShapeThatBeginnersLearn) {
  // Each row gives the chord, its number of guitar diagrams and the beginning of the default
  // diagram on guitar and on ukulele. Rows without a hyphen fix just the frets and leave the
  // fingering open.
  const std::tuple<const char*, size_t, std::string, std::string> cases[] = {
      {"C", 16, "x32010-x32010", "0003-0003"},
      {"D", 15, "xx0232-xx0132", "2220-1230"},
      {"G", 16, "320003-210003", "0232-0121"},
      {"Am", 12, "x02210-x02310", "2000-2000"},
      {"Am7", 20, "x02010-x02010", "0000-0000"},
      {"E7", 14, "020100-020100", "1202-1203"},
      {"F#", 8, "244322-134211", "3121-3121"},
      {"C/E", 2, "032010-032010", "0003"},
      {"A", 13, "x02220", "2100"},
      {"E", 11, "022100", "4442"},
      {"Em", 9, "022000", "0432"},
      {"Dm", 6, "xx0231", "2210"},
      {"F", 10, "133211", "2010"},
      {"B7", 11, "x21202", "2322"},
      {"Bm", 11, "x24432", "4222"},
      {"Bb", 9, "x13331", "3211"},
      {"G7", 11, "320001", "0212"},
      {"Cmaj7", 10, "x32000", "0002"},
  };
  for (const auto& [text, count, guitar, ukulele] : cases) {
    const ChordName name = ParserChordName(text).result();
    const auto* onGuitar = AllDiagrams::instance()->getDiagramsPerChord(name, INSTRUMENT_TYPE::Guitar);
    const auto* onUkulele = AllDiagrams::instance()->getDiagramsPerChord(name, INSTRUMENT_TYPE::Ukulele);
    EXPECT_EQ(onGuitar->getAllDiagrams().size(), count) << text;
    // The opening quote is part of the diagram's text, so the comparison starts at the first
    // string.
    EXPECT_THAT(onGuitar->getFirstDiagrams()->toString(), testing::StartsWith('"' + guitar)) << text;
    EXPECT_THAT(onUkulele->getFirstDiagrams()->toString(), testing::StartsWith('"' + ukulele)) << text;
  }
}

}  // namespace
}  // namespace marlo
