/*
 * Lists the chords wanted for each instrument, each with a count. The guitar list unfolds a table
 * of counts by chord type and root, then adds slash chords that carry their own counts. The
 * ukulele list pairs a fixed set of types with every root and a count of 1. The order of the
 * tables is the order of the results.
 */
#include "tools/diagram_generator/chord_list.h"

#include <array>
#include <string_view>

#include "core/chords/chord_parser.h"

namespace diagram_generator {
namespace {

using marlo::TYPE_CHORD;

// One row covers a chord type on all twelve roots. The place in the array is the pitch class
// itself, so moving a number gives its count to another root.
struct CountsByRoot {
  TYPE_CHORD type;
  /// From C up to B; 0 leaves the chord out.
  std::array<size_t, marlo::kPitchClassCount> counts;
};

// In the Major row the first number, 16, belongs to C and the last, 11, to B. The Major7 row has 0
// in the eleventh place, so A#maj7 is not listed. A row with too few numbers still compiles: the
// missing ones at the end become 0 and silently drop the highest roots.
constexpr CountsByRoot kGuitarCounts[] = {
    {TYPE_CHORD::Major, {16, 7, 15, 9, 11, 10, 8, 16, 8, 13, 9, 11}},
    {TYPE_CHORD::Minor, {7, 6, 6, 4, 9, 6, 6, 8, 8, 12, 3, 11}},
    {TYPE_CHORD::Seventh, {9, 9, 12, 3, 14, 10, 15, 11, 6, 10, 4, 11}},
    {TYPE_CHORD::Fifth, {5, 4, 6, 1, 8, 6, 5, 5, 2, 8, 2, 6}},
    {TYPE_CHORD::Minor7, {16, 15, 17, 6, 24, 14, 13, 13, 11, 20, 5, 22}},
    {TYPE_CHORD::Sus4, {12, 6, 13, 1, 13, 8, 7, 12, 1, 13, 1, 12}},
    {TYPE_CHORD::Major7, {10, 5, 11, 1, 15, 13, 7, 13, 1, 8, 0, 9}},
    {TYPE_CHORD::Sus2, {9, 6, 11, 1, 10, 9, 6, 13, 1, 10, 1, 7}},
    {TYPE_CHORD::Add9, {18, 8, 17, 1, 14, 11, 9, 12, 1, 12, 0, 8}},
    {TYPE_CHORD::Ninth, {6, 4, 9, 1, 6, 5, 4, 9, 1, 6, 0, 5}},
    {TYPE_CHORD::Sixth, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {TYPE_CHORD::Minor9, {5, 5, 6, 1, 6, 6, 3, 4, 3, 6, 0, 4}},
    {TYPE_CHORD::SeventhSus4, {7, 6, 7, 1, 3, 6, 4, 4, 1, 9, 1, 6}},
    {TYPE_CHORD::Minor6, {7, 7, 7, 6, 3, 6, 5, 9, 5, 6, 1, 8}},
    {TYPE_CHORD::Diminished, {8, 8, 7, 6, 5, 6, 4, 4, 4, 6, 3, 5}},
    {TYPE_CHORD::Diminished7, {13, 13, 14, 13, 15, 15, 14, 14, 14, 14, 14, 13}},
    {TYPE_CHORD::Major9, {5, 5, 6, 0, 6, 6, 4, 4, 0, 5, 0, 5}},
    {TYPE_CHORD::Minor11, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {TYPE_CHORD::Eleventh, {2, 3, 4, 0, 4, 4, 4, 4, 0, 4, 0, 3}},
    {TYPE_CHORD::Third, {5, 4, 4, 0, 4, 4, 4, 4, 0, 4, 0, 4}},
    {TYPE_CHORD::Minor7Flat5, {5, 7, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6}},
};

// A slash chord is kept as text because its bass is a third part besides root and type, which the
// table above has no room for.
struct SlashChord {
  std::string_view symbol;
  size_t count;
};

// A combination that is not wanted is simply absent. Unlike the table above, a count of 0 would
// not leave an entry out, since these counts are not tested when the list is made.
constexpr SlashChord kGuitarSlashChords[] = {
    {"C/C#", 2},    {"C/D", 13},     {"C/E", 2},     {"C/F", 4},     {"C/F#", 1},    {"C/G", 3},
    {"C/A", 5},     {"C/B", 5},      {"D/C", 7},     {"D/C#", 2},    {"D/E", 10},    {"D/F", 1},
    {"D/F#", 5},    {"D/G", 4},      {"D/A", 3},     {"D/B", 6},     {"E/C", 1},     {"E/C#", 1},
    {"E/D", 5},     {"E/D#", 1},     {"E/F#", 1},    {"E/G", 1},     {"E/G#", 4},    {"E/A", 1},
    {"E/B", 4},     {"F/C", 1},      {"F/D", 4},     {"F/E", 6},     {"F/G", 3},     {"F/A", 1},
    {"G/C", 3},     {"G/C#", 2},     {"G/D", 6},     {"G/E", 13},    {"G/F", 4},     {"G/F#", 3},
    {"G/A", 4},     {"G/B", 4},      {"A/C#", 2},    {"A/D", 6},     {"A/E", 1},     {"A/F", 1},
    {"A/F#", 2},    {"A/G", 5},      {"A/B", 4},     {"B/C#", 2},    {"B/D#", 1},    {"B/E", 2},
    {"B/A", 5},     {"Cm/A", 1},     {"Dm/C", 4},    {"Dm/E", 2},    {"Dm/F", 2},    {"Dm/A", 1},
    {"Dm/B", 3},    {"Em/C", 4},     {"Em/C#", 1},   {"Em/D", 14},   {"Em/D#", 1},   {"Em/F#", 1},
    {"Em/G", 1},    {"Em/A", 4},     {"Em/B", 1},    {"Fm/C", 1},    {"Fm/D", 1},    {"F#m/E", 2},
    {"Gm/C", 1},    {"Gm/D", 2},     {"Gm/E", 1},    {"Gm/F", 2},    {"Am/C", 1},    {"Am/D", 3},
    {"Am/E", 2},    {"Am/F", 5},     {"Am/G", 7},    {"Am/B", 4},    {"Bm/G", 4},    {"Bm/A", 5},
    {"G5/F#", 1},   {"Dm7/C", 1},    {"Em7/D", 1},   {"Bm7/E", 2},   {"Csus4/D", 1}, {"Csus4/E", 2},
    {"Csus4/A", 2}, {"Csus4/B", 1},  {"Dsus4/C", 2}, {"Dsus4/E", 5}, {"Dsus4/B", 2}, {"Esus4/C", 2},
    {"Esus4/D", 2}, {"Esus4/F", 1},  {"Esus4/G", 3}, {"Fsus4/G", 1}, {"Gsus4/E", 8}, {"Gsus4/F", 1},
    {"Gsus4/A", 2}, {"Gsus4/B", 2},  {"Asus4/C", 2}, {"Asus4/F", 2}, {"Asus4/G", 4}, {"Asus4/B", 1},
    {"Bsus4/G", 4}, {"Bsus4/A", 2},  {"Csus2/E", 8}, {"Csus2/F", 1}, {"Csus2/A", 2}, {"Csus2/B", 2},
    {"Dsus2/C", 2}, {"Dsus2/C#", 1}, {"Dsus2/F", 1}, {"Dsus2/G", 5}, {"Dsus2/B", 2}, {"Esus2/G", 4},
    {"Esus2/A", 2}, {"Fsus2/D", 1},  {"Fsus2/E", 2}, {"Fsus2/A", 2}, {"Fsus2/B", 1}, {"Gsus2/C", 2},
    {"Gsus2/E", 5}, {"Gsus2/B", 2},  {"Asus2/C", 2}, {"Asus2/D", 2}, {"Asus2/F", 1}, {"Asus2/G", 4},
    {"Bsus2/E", 1}, {"Cdim/D", 1},   {"Cdim/A", 1},  {"Ddim/C", 1},  {"Ddim/B", 3},  {"Edim/C", 1},
    {"Edim/D", 1},  {"Fdim/D", 3},   {"Gdim/E", 2},  {"Adim/E", 1},  {"Adim/F", 2},  {"Adim/G", 1},
    {"Bdim/G", 3},  {"Bdim/A", 3},
};

// These are the first fifteen types of the guitar table, in the same order. The six after them,
// from Diminished7 on, are not made for the ukulele. A type added to the guitar table does not
// appear here by itself.
constexpr TYPE_CHORD kUkuleleTypes[] = {
    TYPE_CHORD::Major,       TYPE_CHORD::Minor,  TYPE_CHORD::Seventh,    TYPE_CHORD::Fifth,
    TYPE_CHORD::Minor7,      TYPE_CHORD::Sus4,   TYPE_CHORD::Major7,     TYPE_CHORD::Sus2,
    TYPE_CHORD::Add9,        TYPE_CHORD::Ninth,  TYPE_CHORD::Sixth,      TYPE_CHORD::Minor9,
    TYPE_CHORD::SeventhSus4, TYPE_CHORD::Minor6, TYPE_CHORD::Diminished,
};

}  // namespace

std::vector<WantedChord> guitarChords() {
  std::vector<WantedChord> chords;
  for (const CountsByRoot& row : kGuitarCounts) {
    for (int root = 0; root < marlo::kPitchClassCount; ++root) {
      // The root serves both as the index into the counts and as the pitch class of the chord. The
      // Minor11 row, with 1 at places 0 and 11 and 0 elsewhere, therefore adds just two chords, on
      // C and on B.
      if (row.counts[root] > 0) chords.push_back({marlo::ChordName(root, row.type), row.counts[root]});
    }
  }
  for (const SlashChord& slash : kGuitarSlashChords) {
    // The parser splits the symbol into root, type and bass, so "D/F#" arrives as a D major chord
    // over F#. These entries follow all the plain chords.
    chords.push_back({marlo::ParserChordName(slash.symbol).result(), slash.count});
  }
  return chords;
}

// Fifteen types on twelve roots give 180 chords, grouped by type and running from C to B within
// each. There are no gaps and no slash chords.
std::vector<WantedChord> ukuleleChords() {
  std::vector<WantedChord> chords;
  for (const TYPE_CHORD type : kUkuleleTypes) {
    for (int root = 0; root < marlo::kPitchClassCount; ++root)
      chords.push_back({marlo::ChordName(root, type), 1});
  }
  return chords;
}

}  // namespace diagram_generator
