/*
 * Looks up well-known fingerings for a chord in fixed tables. One guitar table is matched by the
 * chord's full name; the other is matched by chord type and slid along the neck to the wanted
 * root. Guitar results put the named shapes first and add a moved shape only if its frets are new.
 * The ukulele has a named table alone.
 */
#include "tools/diagram_generator/chord_book.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "core/base/numbers.h"
#include "core/chords/chord_parser.h"

namespace diagram_generator {
namespace {

// The fingering holds the frets, a dash and then the fingers, one character per string from the
// lowest string up. In "x32010-x32010" the x is a muted string and 0 an open one. A fret above
// nine is a letter, so a is fret 10.
struct Shape {
  std::string_view chord;
  std::string_view fingering;
};

// Shapes of the same chord come out in the order written here, so the preferred one goes first.
// "8aa988" is also the F shape moved up seven frets; listing it here places it ahead of the other
// moved shapes.
constexpr Shape kGuitarShapes[] = {
    {"C", "x32010-x32010"},      {"C", "8aa988-134211"},      {"C", "032010-032010"},
    {"C", "332010-342010"},      {"C", "3x2010-3x2010"},      {"D", "xx0232-xx0132"},
    {"E", "022100-023100"},      {"G", "320003-210003"},      {"G", "320033-210034"},
    {"A", "x02220-x01230"},      {"Dm", "xx0231-xx0231"},     {"Em", "022000-023000"},
    {"Am", "x02210-x02310"},     {"C7", "x32310-x32410"},     {"D7", "xx0212-xx0213"},
    {"E7", "020100-020100"},     {"G7", "320001-320001"},     {"A7", "x02020-x02030"},
    {"B7", "x21202-x21304"},     {"D5", "xx023x-xx013x"},     {"E5", "022xxx-012xxx"},
    {"A5", "x022xx-x012xx"},     {"Dm7", "xx0211-xx0211"},    {"Em7", "020000-020000"},
    {"Am7", "x02010-x02010"},    {"Csus4", "x33011-x34011"},  {"Dsus4", "xx0233-xx0134"},
    {"Esus4", "022200-023400"},  {"Gsus4", "3x0013-3x0014"},  {"Asus4", "x02230-x01230"},
    {"Cmaj7", "x32000-x32000"},  {"Dmaj7", "xx0222-xx0111"},  {"Emaj7", "021100-031200"},
    {"Fmaj7", "xx3210-xx3210"},  {"Gmaj7", "320002-320001"},  {"Amaj7", "x02120-x02130"},
    {"Csus2", "x30013-x30014"},  {"Dsus2", "xx0230-xx0130"},  {"Esus2", "024400-013400"},
    {"Fsus2", "xx3011-xx3011"},  {"Gsus2", "3x0233-2x0134"},  {"Asus2", "x02200-x01200"},
    {"Cadd9", "x32030-x21030"},  {"Eadd9", "022102-023104"},  {"Gadd9", "3x0203-2x0103"},
    {"Aadd9", "x02420-x01420"},  {"E9", "020102-020103"},     {"G9", "3x0201-3x0201"},
    {"A9", "x02423-x01312"},     {"C6", "x32210-x42310"},     {"D6", "xx0202-xx0102"},
    {"E6", "022120-023140"},     {"G6", "320000-210000"},     {"A6", "x02222-x01111"},
    {"Em9", "020002-020003"},    {"Bm9", "x20222-x10234"},    {"Bm11", "x20220-x10230"},
    {"Am9", "x02413-x02413"},    {"D7sus4", "xx0213-xx0214"}, {"E7sus4", "020200-020300"},
    {"G7sus4", "3x0011-3x0011"}, {"A7sus4", "x02030-x02030"}, {"Dm6", "xx0201-xx0201"},
    {"Em6", "022020-012030"},    {"Am6", "x02212-x02314"},    {"Ddim", "xx0131-xx0131"},
    {"Adim", "x0121x-x0132x"},   {"Ddim7", "xx0101-xx0102"},  {"Adim7", "x01212-x01324"},
    {"Dm7b5", "xx0111-xx0111"},  {"Am7b5", "x0101x-x0102x"},  {"C/E", "032010-032010"},
    {"C/G", "332010-342010"},    {"C/B", "x22010-x23010"},    {"C/D", "xx0010-xx0010"},
    {"D/F#", "200232-100243"},   {"D/A", "x00232-x00132"},    {"D/C", "x30232-x30142"},
    {"E/G#", "4x2100-4x2100"},   {"F/A", "x03211-x03211"},    {"F/C", "x33211-x34211"},
    {"G/B", "x20003-x10003"},    {"G/D", "xx0003-xx0003"},    {"G/F#", "2x0003-1x0003"},
    {"A/C#", "x42220-x41230"},   {"A/E", "002220-001230"},    {"Em/D", "xx0000-xx0000"},
    {"Am/G", "302210-402310"},   {"Am/C", "x32210-x42310"},
};

// Without open strings, these serve any root. Each is written at its place next to the nut.
constexpr Shape kMovableGuitarShapes[] = {
    {"F", "133211-134211"},       {"A#", "x13331-x12341"},     {"Fm", "133111-134111"},
    {"A#m", "x13321-x13421"},     {"F7", "131211-131211"},     {"A#7", "x13131-x13141"},
    {"D#7", "xx1323-xx1324"},     {"F5", "133xxx-134xxx"},     {"A#5", "x133xx-x134xx"},
    {"Fm7", "131111-131111"},     {"A#m7", "x13121-x13121"},   {"Fsus4", "133311-123411"},
    {"A#sus4", "x13341-x12341"},  {"Fmaj7", "132211-142311"},  {"A#maj7", "x13231-x13241"},
    {"A#sus2", "x13311-x13411"},  {"D#sus2", "xx1341-xx1341"}, {"Fadd9", "xx3213-xx3214"},
    {"C#add9", "x43141-x32141"},  {"B9", "x21222-x21333"},     {"F9", "131213-131214"},
    {"F#6", "2x132x-2x143x"},     {"A#6", "x13333-x13333"},    {"D#6", "xx1313-xx1314"},
    {"Cm9", "x3133x-x2134x"},     {"Fm9", "131113-131114"},    {"F7sus4", "131311-131411"},
    {"A#7sus4", "x13141-x13141"}, {"F#m6", "2x122x-2x134x"},   {"Cm6", "x31213-x31214"},
    {"D#m6", "xx1312-xx1312"},    {"A#dim", "x1232x-x1243x"},  {"D#dim", "xx1242-xx1243"},
    {"D#dim7", "xx1212-xx1324"},  {"Bdim7", "x2313x-x2314x"},  {"Bmaj9", "x2132x-x2143x"},
    {"Cm11", "x31331-x21341"},    {"C11", "x32311-x32411"},    {"A#m7b5", "x1212x-x1324x"},
    {"F#m7b5", "2x221x-2x341x"},  {"D#m7b5", "xx1222-xx1234"},
};

// On four strings the search finds the usual shape by itself, except for these.
constexpr Shape kUkuleleShapes[] = {
    {"C", "0003-0003"},  {"D", "2220-1230"},  {"E", "4442-2341"},   {"F", "2010-2010"},
    {"F#", "3121-3121"}, {"G", "0232-0121"},  {"C#m", "1104-1204"}, {"Em", "0432-0321"},
    {"Am", "2000-2000"}, {"E7", "1202-1203"}, {"Am7", "0000-0000"},
};

std::vector<Voicing> shapesOf(std::span<const Shape> book, const marlo::ChordName& chord) {
  const std::string name = chord.toString();
  std::vector<Voicing> shapes;
  for (const Shape& shape : book) {
    // The whole name has to be equal, bass note included, so a symbol in the tables must be
    // spelled as toString writes it: with sharps, as in "A#". A different spelling would simply
    // not be found.
    if (shape.chord == name) shapes.push_back(voicingFromText(shape.fingering));
  }
  return shapes;
}

std::vector<Voicing> movableShapesOf(const marlo::ChordName& chord) {
  std::vector<Voicing> shapes;
  for (const Shape& shape : kMovableGuitarShapes) {
    const marlo::ChordName written = marlo::ParserChordName(shape.chord).result();
    // Only the type is compared, as the root is reached by moving. A chord with a bass note gets
    // no movable shape, because this comparison would ignore the bass.
    if (chord.hasBass || written.type != chord.type) continue;
    // The distance wraps into 0 to 11 frets, so a shape moves only towards the body, away from the
    // nut. For C, the F shape gives 0 - 5 = -5, hence 7, and the A# shape gives 0 - 10 = -10,
    // hence 2.
    const int shift = mod(chord.rootPitchClass() - written.rootPitchClass(), marlo::kPitchClassCount);
    Voicing voicing = voicingFromText(shape.fingering);
    // A muted string must keep its marker, which the shift would turn into another number. For C,
    // x13331 becomes x35553. The fingers stay as written, because the hand keeps its form.
    for (int& fret : voicing.frets) fret = fret == kMutedString ? kMutedString : fret + shift;
    shapes.push_back(voicing);
  }
  // Shapes nearest the nut come first: for C, x35553 at fret 3 goes before the F shape at fret 8,
  // although F stands first in the table. The stable sort keeps the table order for shapes at the
  // same fret.
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const Voicing& a, const Voicing& b) { return a.lowestFret() < b.lowestFret(); });
  return shapes;
}

}  // namespace

std::vector<Voicing> guitarBookShapes(const marlo::ChordName& chord) {
  std::vector<Voicing> shapes = shapesOf(kGuitarShapes, chord);
  for (const Voicing& movable : movableShapesOf(chord)) {
    // Fingers are left out of the comparison, so where two shapes have the same frets, the named
    // one and its fingering win. For C the moved F shape equals the listed "8aa988" and is
    // dropped, which leaves the five listed shapes followed by x35553.
    const auto isSame = [&](const Voicing& shape) { return shape.frets == movable.frets; };
    if (std::none_of(shapes.begin(), shapes.end(), isSame)) shapes.push_back(movable);
  }
  return shapes;
}

std::vector<Voicing> ukuleleBookShapes(const marlo::ChordName& chord) {
  // Nothing is moved here, so a chord missing from the table, such as Bm, gives an empty list.
  return shapesOf(kUkuleleShapes, chord);
}

}  // namespace diagram_generator
