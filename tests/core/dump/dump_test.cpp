/*
 * Loads hand-written binary dumps into a part, compares what arrives with the bytes, and writes
 * parts back to see that they agree. Two layouts are covered: the current one, sorted by tick, and
 * an older one, stored voice by voice, for which loading returns true. That result goes to setUp,
 * which has to run between loading and writing. The remaining tests cover slurs on grace chords,
 * input that must be refused, and values too large for their field in the dump.
 */
#include "core/dump/dump.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "core/base/base64.h"
#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/chords/fret_diagram.h"
#include "core/dump/format.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/lyrics.h"
#include "core/elements/rest.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/section.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "core/score/score.h"
#include "tests/support/repeated.h"

namespace marlo {
namespace {

using test::repeated;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

/// Words of hexadecimal digits, two a byte. A word that begins with an apostrophe is text.
std::string bytes(const std::string& listing) {
  std::string result;
  // Splitting on white space lets the listings use spaces and line ends freely, but a text word
  // cannot contain a space itself.
  std::istringstream words(listing);
  for (std::string word; words >> word;) {
    if (word[0] == '\'') result += word.substr(1);
    for (size_t at = 0; word[0] != '\'' && at < word.size(); at += 2) {
      // Values above 127 keep their bit pattern in the cast, so FF becomes the byte 0xFF whether
      // char is signed or not.
      result += static_cast<char>(std::stoi(word.substr(at, 2), nullptr, 16));
    }
  }
  return result;
}

// Three bars of 3/4 with every kind of record, as the writer gives them after set-up.
const std::string kCurrentDump = bytes(
    "'### CFFE0000 30000000 0000 01 00 64000000 00000000 01 "  // Resolution 48, solo, volume 100.
    "00 02000000 FEFFFFFF 02 403B 30000000 04000000 "          // Capo 2, transposition -2, two strings.
    "00000000 0C "                                             // Tick 0:
    " 00 01 02000000 "                                         // start repeat
    " 01 01 F9FFFFFF "                                         // bass clef, an octave down
    " 02 0300 'fis 00 "                                        // F sharp minor
    " 0C 04 02 03 0800 0100 'a 0200 'bc "                      // rhythm mark
    " 07 0500 'Intro "                                         // section
    " 04 02000000 5A000000 "                                   // half = 90
    " 03 03000000 04000000 "                                   // 3/4
    " 0B 01 00 07 0200 'pp "                                   // direction
    " 09 0700 '#12#la# "                                       // syllable
    " 08 0200 'Am 0300 'x-0 "                                  // fret diagram
    " 05 0800 81 0200 0300 00 00 02 0200 "                     // dotted triplet eighth, tremolo 2
    "  05 05 01 0000003F 00008040 0C 03000000 01 FF 02 02 03 04 08 50 09 0B 0A 04 05 00 "
    "  00 03 00 00 "                                              // a note with every field, one with none
    "  01000000 0400 '<> "                                        // voice 1, slur, cadenza
    "   05 1000 00 00 01 00 0100 01 05 00 00 00000000 0000 "      // grace chord
    "   0B 05 01 06 0000 "                                        // staccato
    " 06 00 0400 00 01 000000000000E83F 04000000 02000000 0000 "  // spacer of exactly 3/4, voice 2
    "24000000 04  00 05  00 02  00 03 01000000 "  // First ending, with the end of the tie and the slur.
    " 05 0200 01 00 00 00 0100 05 05 00 01 FF 02 01 00 01000000 0100 '= "
    "48000000 04  00 05  00 04  00 03 02000000  06 01 0200 01 00 01000000 0000 "  // Second ending.
    "6C000000 03  00 05  00 04  00 00");

// Here the resolution follows the three signature characters directly, and each voice repeats it
// before its own transposition and record count. Numbers are little-endian. The first voice gives
// the transposition as 1 and the second as -5; the staff ends up with -5. The retired and unknown
// kinds are counted among the records, so the reader must step over them by the right number of
// bytes to find the next one.
const std::string kOlderDump = bytes(
    "'### 08000000 0200 'ab 00 07 50000000 FFFFFFFF 01 "  // Resolution 8, mute, volume 80.
    "09 03000000 01 F0 02 "                               // Capo 3, one string, two voices.
    "08000000 AABBCC 01000000 07000000 "                  // Voice 1:
    " 03 06 08 "                                          // 6/8
    " 00 01 03000000 02 "                                 // start repeat with its end count
    " 05 0400 01 00 00 00 0100 02 05 00 63 00 "           // dotted quarter e' with an unknown tag
    "  0300 09 0200 'la 07 08 0100 'C 0000 "              // its syllable, an unknown entry, its diagram
    " 10 0102030405060708  11 0400 00 00  00 09 "         // two retired kinds, an unknown bar line
    " 06 01 0800 00 00 0000 "                             // eighth rest
    "08000000 000000 FBFFFFFF 03000000 "                  // Voice 2:
    " 06 00 0200 00 00 0000  0D  09 0200 '#3");           // spacer, unknown kind, verse without text

/// A part with one staff whose only tick, 0, holds `count` records.
std::string dumpOfRecords(const std::string& records, int count = 1) {
  // Resolution 4, volume 127 and a staff without strings. The count goes into a single byte, so it
  // must not exceed 255. Callers pass records already turned into bytes, because they contain
  // zeros.
  return bytes(
             "'### CFFE0000 04000000 0000 00 00 7F000000 00000000 01 00 00000000 00000000 00 04000000 "
             "01000000 00000000") +
         static_cast<char>(count) + records;
}

const Staff& firstStaff(const Score& part) { return *part.getStaffs().at(0); }

template <typename Element>
const Element& first(const Score& part) {
  // Only elements placed directly on the staff are searched, in staff order; grace chords and
  // articulations attached to a beat are not found. Throwing when there is no match makes the test
  // fail instead of returning a reference to nothing.
  for (const auto& placed : firstStaff(part).getDrawables()) {
    if (const Element* element = placed.element->as<Element>()) return *element;
  }
  throw std::logic_error("no such element");
}

void setUp(Score& part, bool withEndMeasures) {
  // This is a starting value rather than the one finally written: kCurrentDump, loaded and then
  // set up this way, comes back with its resolution of 48.
  part.setResolution(4);
  part.init(false, withEndMeasures, false);
}

TEST(Dump, AnEmptyPartIsItsHeader) {
  Score part;
  part.setResolution(4);
  // The signature, resolution 4, volume 127 and a final count of zero staffs make 24 bytes. In a
  // dump with staffs, the first one begins right after them.
  EXPECT_EQ(memdump(part), bytes("232323 CFFE0000 04000000 0000 00 00 7F000000 00000000 00"));
}

TEST(Dump, ReadsThePartAndItsMarks) {
  Score part;
  EXPECT_FALSE(loadMemdumpFromb64(part, base64_encode(kCurrentDump)));
  EXPECT_EQ(std::tuple(part.getResolution(), part.solo, part.mute, part.volume),
            std::tuple(48u, true, false, 100u));
  EXPECT_EQ(std::pair(firstStaff(part).getCapo(), firstStaff(part).getTranspo()), std::pair(2, -2));
  EXPECT_THAT(firstStaff(part).getTuning(), ElementsAre(64, 59));
  // Positions are in whole notes: the last tick is 0x6C, or 108, and 108 / 48 is 2.25, which is
  // three bars of 3/4.
  EXPECT_EQ(firstStaff(part).getDrawables().back().position, 2.25);

  EXPECT_EQ(first<StartRepeat>(part).times, 2);
  // The stored shift is -7, counted in steps of the scale, which makes one octave down.
  EXPECT_EQ(first<KeyChange>(part).getKey(), "bass_8");
  EXPECT_EQ(first<KeySignatureChange>(part).getAccidentals().size(), 3u);
  EXPECT_TRUE(first<TempoChange>(part) == TempoChange(2, 90));
  EXPECT_TRUE(first<TimeChange>(part) == TimeChange(3, 4));
  EXPECT_EQ(first<Section>(part).text, "Intro");
  // The verse number stands between the first two # characters. What follows is the text, so the
  // last # of #12#la# belongs to the syllable.
  EXPECT_THAT(std::pair(first<Lyrics>(part).number, first<Lyrics>(part).text), Pair(12, "la#"));
  EXPECT_THAT(first<FretDiagram>(part).getFrets(), ElementsAre(-1, 0));
  const Direction& direction = first<Direction>(part);
  EXPECT_EQ(std::tuple(direction.type, direction.flag, direction.value),
            std::tuple(DirectionType::Dynamic, false, 7));
  const RhythmMark& swing = first<RhythmMark>(part);
  EXPECT_EQ(std::tuple(swing.firstPart, swing.secondPart, swing.divisor, swing.unit, swing.secondPattern),
            std::tuple(4, 2, 3, 8, "bc"));
}

TEST(Dump, ReadsBeatsAndNotes) {
  Score part;
  loadMemdump(part, kCurrentDump);
  const Chord& chord = first<Chord>(part);
  // A dotted eighth is 3/16, and the triplet takes two thirds of that, which gives 1/8.
  EXPECT_EQ(chord.getTicks(), 0.125);
  // The chord's count of attachments is 4: the characters < and >, which stand for the slur start
  // and the cadenza, and then two full records, the grace chord and the staccato. Marks and
  // records share one count.
  EXPECT_EQ(std::tuple(chord.tremolo, chord.voice, chord.slurBegins, chord.slurEnds, chord.cadenza),
            std::tuple(2, 1u, true, false, true));
  EXPECT_TRUE(chord.getDrawables().at(0)->as<Chord>()->grace);
  EXPECT_TRUE(chord.getDrawables().at(1)->as<Direction>()->is(ArticulationType::Staccato));
  // Optional fields follow the step, octave and bend points as a tag with its value, up to a tag
  // of 00. Step 5 is a, and tag 01 with FF, or -1, lowers it to aes. The floats 0000003F and
  // 00008040 are the bend's 0.5 and 4.
  const Note& note = *chord.getNotes().at(0);
  EXPECT_EQ(note.lily(false, false),
            "\\bendAfter #0.5#4 \\slide #5 \\deadNote \\harmonic \\palmMute aes'\\laissezVibrer -4\\2~");
  EXPECT_EQ(note.getVelocity(), 80);
  // The spacer carries its length as a double, 0.75, and that takes the place of the quarter given
  // by its base value.
  EXPECT_EQ(std::pair(first<Rest>(part).isVisible(), first<Rest>(part).getTicks()), std::pair(false, 0.75));
}

TEST(Dump, EachFlagOfANoteHasItsOwnTag) {
  const std::pair<const char*, bool (Note::*)() const> flags[] = {{"04", &Note::isDeadnote},
                                                                  {"05", &Note::isHarmonic},
                                                                  {"09", &Note::hasLetRing},
                                                                  {"0A", &Note::hasPalmMute}};
  for (const auto& [tag, isSet] : flags) {
    // The tag is the note's only optional field and has no value after it; the 00 behind it ends
    // the list. A flag read or written under a neighbour's tag would fail one of the two checks
    // below.
    const std::string dump =
        dumpOfRecords(bytes(std::string("05 0400 00 00 00 00 0100 00 05 00 ") + tag + " 00 01000000 0000"));
    Score part;
    loadMemdump(part, dump);
    EXPECT_TRUE((*first<Chord>(part).getNotes().at(0).*isSet)()) << tag;
    setUp(part, false);
    EXPECT_EQ(memdump(part), dump) << tag;
  }
}

TEST(Dump, WritesWhatItRead) {
  Score part;
  loadMemdump(part, kCurrentDump);
  setUp(part, false);
  // Equality byte for byte also fixes the order of records within a tick and of the tags within a
  // note. Changing the order in the writer breaks this even if the reader would accept it.
  EXPECT_EQ(memdump(part), kCurrentDump);
  EXPECT_EQ(base64_decode(memdump64(part)), kCurrentDump);
}

TEST(Dump, ReadsTheOlderLayoutVoiceByVoice) {
  Score part;
  // Loading the other dump first shows that a second load replaces everything: solo was set by
  // this one and has to be false again, and one staff must remain rather than two.
  loadMemdump(part, kCurrentDump);
  EXPECT_TRUE(loadMemdump(part, kOlderDump));
  ASSERT_EQ(part.getStaffs().size(), 1u);
  EXPECT_EQ(std::tuple(part.getResolution(), part.solo, part.mute, part.volume),
            std::tuple(8u, false, true, 80u));
  EXPECT_EQ(std::pair(firstStaff(part).getCapo(), firstStaff(part).getTranspo()), std::pair(3, -5));
  EXPECT_THAT(firstStaff(part).getTuning(), ElementsAre(-16));
  EXPECT_TRUE(first<TimeChange>(part) == TimeChange(6, 8));
  EXPECT_EQ(first<StartRepeat>(part).endCount, 2);
  EXPECT_THAT(std::pair(first<Lyrics>(part).number, first<Lyrics>(part).text), Pair(0, "la"));
  // The text #3 has no second #, so all of it is the number and the syllable stays empty.
  EXPECT_EQ(firstStaff(part).getDrawables().back().element->as<Lyrics>()->number, 3);

  std::vector<std::string> elements;
  for (const auto& [position, element] : firstStaff(part).getDrawables()) {
    // Multiplying by the resolution of 8 turns whole notes into eighths.
    elements.push_back("kind " + std::to_string(static_cast<int>(element->whoAmI())) + " at " +
                       std::to_string(int(position * 8)));
    if (const Beat* beat = element->as<Beat>()) elements.back() += " voice " + std::to_string(beat->voice);
  }
  // The syllable and diagram attached to the older chord are placed on the staff ahead of it, and
  // the unknown entries leave no element. The rest is at 3, after a dotted quarter of three
  // eighths. The second voice starts again from 0, and its verse comes at 4, after the half-note
  // spacer.
  EXPECT_THAT(elements,
              ElementsAre("kind 3 at 0", "kind 0 at 0", "kind 9 at 0", "kind 8 at 0", "kind 5 at 0 voice 1",
                          "kind 6 at 3 voice 1", "kind 6 at 0 voice 2", "kind 9 at 4"));
}

TEST(Dump, AnOlderDumpSettlesInTheCurrentLayout) {
  Score part;
  // The argument is evaluated first, so the part is loaded before setUp starts. The result is true
  // here and false for the converted dump below.
  setUp(part, loadMemdump(part, kOlderDump));
  const std::string converted = memdump(part);
  Score again;
  setUp(again, loadMemdump(again, converted));
  EXPECT_EQ(memdump(again), converted);
}

TEST(Dump, WritesVoicesInOrderAndNotesUntransposed) {
  Score part;
  Staff& staff = *part.addStaff();
  auto chord = std::make_unique<Chord>();
  chord->addNote(std::make_unique<Note>(chord.get())).loadFromMidiBemol(25);
  // Neither the number nor the order of adding is kept: voice 7 is written as 2, after the rest of
  // voice 1 that was added later at the same position.
  chord->voice = 7;
  staff.addDrawable(std::make_unique<Rest>(), 0);
  staff.addDrawable(std::move(chord), 0.25);
  staff.addDrawable(std::make_unique<Rest>(), 0.25);
  setUp(part, false);
  // The shift comes after set-up and must not reach the dump. Pitch 25 is 2 * 12 + 1, written as
  // step 0, octave 2 and an alteration of 1, not as 28.
  staff.tunePitch(3);
  EXPECT_THAT(memdump(part),
              testing::EndsWith(bytes("01000000 02  06 01 0400 00 00 01000000 0000 "
                                      "05 0400 00 00 00 00 0100 00 02 00 01 01 00 02000000 0000")));
}

/// A chord of one note, `midi`, that may carry grace chords.
std::unique_ptr<Chord> chordOf(int midi, bool grace = false) {
  auto chord = std::make_unique<Chord>(NoteDuration(grace ? 16 : 4, 0));
  // The note is given its chord's address. That address stays valid when the unique_ptr is moved,
  // since the chord itself does not move.
  chord->addNote(std::make_unique<Note>(chord.get())).loadFromMidi(midi);
  chord->grace = grace;
  return chord;
}

/// Each slur of the staff as its first and last pitch, grace chords included.
std::vector<std::string> slursOf(const Staff& staff) {
  std::vector<std::string> slurs;
  const auto pitch = [](const Beat& beat) {
    // Both ends of a slur must be chords with at least one note; there is no check for a rest or
    // an empty chord.
    return std::to_string(beat.as<Chord>()->getNotes()[0]->getValue());
  };
  const auto add = [&](const Beat& beat) {
    if (beat.getSlurTo()) slurs.push_back(pitch(beat) + ">" + pitch(*beat.getSlurTo()));
  };
  for (const auto& placed : staff.getDrawables()) {
    const Beat* beat = placed.element->as<Beat>();
    if (!beat) continue;
    // Graces hang on the main chord they precede, so they are looked at before it, one level deep.
    for (const auto& attached : beat->getDrawables()) {
      if (const Beat* grace = attached->as<Beat>()) add(*grace);
    }
    add(*beat);
  }
  return slurs;
}

TEST(Dump, SlursOfGraceChordsComeBack) {
  // Four chords, 60 to 63, a quarter each; 70 and 71 are grace chords before 62. The case links them as
  // a reader does; set-up links the slurs between the main chords from their marks.
  using Link = std::function<void(std::vector<Chord*> & main, std::vector<Chord*> & graces)>;
  const std::pair<Link, std::vector<std::string>> cases[] = {
      {[](auto& main, auto& graces) { graces[1]->slurTo(main[2]); }, {"71>62"}},
      {[](auto& main, auto& graces) { main[1]->slurTo(graces[0]); }, {"61>70"}},
      {[](auto& main, auto& graces) {
         main[1]->slurTo(graces[0]);
         graces[1]->slurTo(main[2]);
       },
       {"61>70", "71>62"}},
      {[](auto& main, auto& graces) {
         graces[0]->slurTo(main[2]);
         // These are marks without a link, and set-up must join 61 to 63 across the grace slur
         // that lies between them.
         main[1]->slurBegins = main[3]->slurEnds = true;
       },
       {"70>62", "61>63"}},
      // The notation reader leaves the mark of a slur on a grace chord that it does not link.
      {[](auto& main, auto& graces) {
         main[0]->slurBegins = graces[1]->slurBegins = main[2]->slurEnds = true;
       },
       {"60>62"}},
  };
  for (const auto& [link, slurs] : cases) {
    Score part;
    Staff& staff = *part.addStaff();
    std::vector<Chord*> main;
    std::vector<Chord*> graces;
    for (int midi = 60; midi < 64; ++midi) {
      auto chord = chordOf(midi);
      for (int grace = 70; midi == 62 && grace < 72; ++grace) {
        // Ownership leaves the unique_ptr here and passes to the main chord on the next line. The
        // raw pointers kept for the link function stay usable while the part lives.
        graces.push_back(chordOf(grace, true).release());
        chord->addDrawable(std::unique_ptr<Chord>(graces.back()));
      }
      main.push_back(chord.get());
      staff.addDrawable(std::move(chord), (midi - 60) / 4.0);
    }
    link(main, graces);
    setUp(part, false);
    // This checks the starting state before anything is written, so that a failure after reloading
    // points to the dump. The order is left open because slursOf lists by starting chord: in the
    // nested case 61>63 comes before 70>62.
    ASSERT_THAT(slursOf(staff), testing::UnorderedElementsAreArray(slurs));

    Score again;
    setUp(again, loadMemdump(again, memdump(part)));
    EXPECT_THAT(slursOf(firstStaff(again)), testing::UnorderedElementsAreArray(slurs)) << slurs[0];
  }
}

TEST(Dump, SlursOfGraceChordsComeBackFromTheOlderLayout) {
  const std::string grace = "05 1000 00 00 01 00 0100 00 06 00 00 0100 ";  // c''16 with one mark
  const std::string dump =
      "'### 04000000 0000 00 00 7F000000 00000000 01 "
      "00 00000000 00 01 04000000 000000 00000000 02000000 "
      "05 0400 00 00 00 00 0100 05 05 00 00 0100 '< "  // a'4(
      "05 0400 00 00 00 00 0100 06 05 00 00 0300 '= "  // b'4) after two graces
      + grace + "'= " + grace + "'<";
  Score part;
  setUp(part, loadMemdump(part, bytes(dump)));
  // The < of the first chord pairs with the = of the first grace, and the < of the second grace
  // with the = of the main chord. That = is stored ahead of both graces, so pairing has to follow
  // the order in which chords sound, not the order of the bytes.
  EXPECT_THAT(slursOf(firstStaff(part)), ElementsAre("69>72", "72>71"));
}

TEST(Dump, EveryCutIsRefusedAndLeavesThePartEmpty) {
  for (const std::string& dump : {kCurrentDump, kOlderDump}) {
    // The loop stops one byte short of the full dump, which is valid. The volume, 100 or 80 in the
    // dumps, is read early, so finding 127 after a later cut shows that a failed load puts the
    // part back to its defaults.
    for (size_t length = 0; length < dump.size(); ++length) {
      Score part;
      EXPECT_THROW(loadMemdump(part, dump.substr(0, length)), MarloException) << length;
      EXPECT_TRUE(part.getStaffs().empty() && part.volume == 127) << length;
    }
  }
}

TEST(Dump, UnsoundContentIsRefused) {
  // Numbers are stored with the low byte first, and the resolutions 48 and 8 fit in that byte, so
  // clearing it makes the whole value 0. Offsets 7 and 3 are the part's resolution; 36 and 30 are
  // the copies in the first staff and the first voice.
  const auto zeroed = [](std::string dump, size_t offset) { return dump.replace(offset, 1, 1, '\0'); };
  const std::string chordOfOneNote = "05 0400 00 00 00 00 0100 ";
  const std::string hugeChord =
      bytes("05 0400 00 00 00 00 FFFF") + repeated(bytes("00 05 00 00"), 0xFFFF) + bytes("01000000 0000");
  // Steps run from 0 to 6, so 7 is the first bad one. The bend point 0000C07F and the length
  // ending in F87F are NaN, as a float and a double. In the nested case each chord announces one
  // attachment, which is the next chord, so the depth limit has to act before the input runs out.
  const std::pair<std::string, const char*> cases[] = {
      {"#x#" + kCurrentDump.substr(3), "Not a memdump"},
      {zeroed(kCurrentDump, 7), "resolution of 0"},
      {zeroed(kCurrentDump, 36), "resolution of 0"},
      {zeroed(kOlderDump, 3), "resolution of 0"},
      {zeroed(kOlderDump, 30), "resolution of 0"},
      {dumpOfRecords(bytes(chordOfOneNote + "07 05 00 00 01000000 0000")), "note step"},
      {dumpOfRecords(bytes(chordOfOneNote + "00 05 01 0000C07F 00000000 00 01000000 0000")), "bend point"},
      {dumpOfRecords(bytes("06 01 0400 00 01 000000000000F87F 04000000 01000000 0000")), "note length"},
      {dumpOfRecords(repeated(bytes("05 0800 00 00 01 00 0000 00000000 0100"), 50'000)), "too deeply"},
      {dumpOfRecords(repeated(hugeChord, 16), 16), "too many elements"},
      {kCurrentDump + std::string(limits::kMaxDumpBytes, '\0'), "too long"},
  };
  for (const auto& refused : cases) {
    Score part;
    EXPECT_THAT([&] { loadMemdump(part, refused.first); },
                ThrowsMessage<MarloException>(HasSubstr(refused.second)));
  }
}

TEST(Dump, CountsThatDoNotFitTheirFieldAreRefused) {
  using Change = std::function<void(Staff&, Chord&)>;
  // Each case goes just past what its field holds. Strings, bend points and elements per tick are
  // counted in one byte, so 256 is too many; 255 verses join the chord already at that tick. Text
  // lengths take two bytes, up to 65535. Dots share their byte with the triplet flag, as in the 81
  // of kCurrentDump, which leaves seven bits and a maximum of 127.
  const std::pair<Change, const char*> cases[] = {
      {[](Staff& staff, Chord&) { staff.setTuning(std::vector(256, 60)); }, "strings"},
      {[](Staff&, Chord& chord) { chord.getDuration().setDots(128); }, "dots"},
      {[](Staff&, Chord& chord) {
         chord.addNote(std::make_unique<Note>(&chord)).setBendPoints(BendPoints(256));
       },
       "bend points"},
      {[](Staff& staff, Chord&) {
         staff.addDrawablePostInit(std::make_unique<Section>(std::string(65536, 'a')), 0);
       },
       "bytes"},
      {[](Staff& staff, Chord&) {
         for (int verse = 0; verse < 255; ++verse)
           staff.addDrawablePostInit(std::make_unique<Lyrics>("la", verse), 0);
       },
       "elements"},
  };
  for (const auto& [change, message] : cases) {
    Score part;
    Staff& staff = *part.addStaff();
    staff.addDrawable(std::make_unique<Chord>(), 0);
    setUp(part, false);
    // The change is made after set-up, so memdump itself has to notice it while writing.
    change(staff, *staff.getDrawables().at(0).element->as<Chord>());
    EXPECT_THAT([&] { memdump(part); },
                ThrowsMessage<MarloException>(HasSubstr(std::string("Too many ") + message)));
  }
}

TEST(Dump, APartThatIsNotSetUpIsRefusedRatherThanWrittenEmpty) {
  Score part;
  loadMemdump(part, kCurrentDump);
  // The part holds a staff with elements, yet loading alone does not make it ready to write; setUp
  // is what the other tests call in between.
  EXPECT_THROW(memdump(part), MarloException);
}

TEST(Dump, PackedValuesDescribeThemselves) {
  EXPECT_EQ(to_string(PackedDuration{8, 1, false}), "packedduration:base:8 dots:1 has_times:0 ");
  // An octave of 200 must print as a number: it may appear neither as a character nor as a
  // negative value.
  EXPECT_EQ(to_string(PackedNote{6, 200}), "packednote:value:6 octave:200 ");
}

}  // namespace
}  // namespace marlo
