/*
 * Builds Guitar Pro 4 files in memory, byte by byte, and checks what the importer makes of them:
 * the notes that sound, the lines it logs and the message with which it ends a load. File::content
 * writes the song in reading order, closing with the pairs, one list of beats for each track of
 * each measure. Tests that need a playable score go through convertFromString and a manager; those
 * that look at the model or the counts use Gp4Input directly. A LogCapture has to exist before the
 * load whose lines it is to catch.
 */
#include <gmock/gmock.h>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/elements/note.h"
#include "core/import/gp4/gp4_input.h"
#include "core/io/import_entry.h"
#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tests/support/log_capture.h"

namespace {

using namespace marlo;
using testing::ElementsAre;
using testing::HasSubstr;

// Each int is cut to one byte, so -1 becomes 0xff.
std::string bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }
// Little-endian in four bytes: 300 becomes 2c 01 00 00.
std::string integer(size_t value) {
  const auto byte = [&](int shift) { return static_cast<int>(value >> shift & 0xff); };
  return bytes({byte(0), byte(8), byte(16), byte(24)});
}

std::string field(std::string text, size_t size) {
  // The length is taken before the padding: "Guitar" in a field of 40 gives the byte 6 and 41
  // bytes in all.
  const auto length = static_cast<char>(text.size());
  text.resize(size);
  return length + text;
}

// The outer count includes the length byte: "Title" is written as 6, then 5, then the letters.
std::string counted(const std::string& text) { return integer(text.size() + 1) + field(text, text.size()); }

std::string beatsOf(const std::vector<std::string>& beats) {
  std::string pair = integer(beats.size());
  for (const std::string& beat : beats) pair += beat;
  return pair;
}

// The defaults make one track and one measure. For a file that loads, pairs has to hold as many
// lists as measures times tracks, measure by measure, with a count of 0 where a track has no
// beats.
struct File {
  std::string version = "FICHIER GUITAR PRO v4.06";
  std::vector<std::string> measures = {bytes({0})};
  size_t tracks = 1;
  std::string pairs;

  std::string content() const {
    std::string all = field(version, 30) + counted("Title");
    for (int text = 1; text < 8; ++text) all += counted("");
    all += integer(1) + counted("A comment") + bytes({0}) + integer(1);
    // Lyrics have a four-byte length but not the extra length byte that counted adds.
    for (const std::string lyrics : {"la la", "", "", "", "li"})
      all += integer(1) + integer(lyrics.size()) + lyrics;
    all += integer(90) + std::string(773, '\0') + integer(measures.size()) + integer(tracks);
    for (const std::string& measure : measures) all += measure;
    for (size_t track = 0; track < tracks; ++track)
      all += '\0' + field("Guitar", 40) + std::string(14 * 4, '\0');
    return all + pairs;
  }
};

std::string withBeat(std::initializer_list<int> beat) {
  return File{.pairs = beatsOf({bytes(beat)})}.content();
}

// A quarter on the first string: no beat flags, duration 0, string mask 0x40, then a note with the
// fret flag 0x20, a type byte and fret 3, heard as 64 + 3 = 67.
const std::string kThirdFret = bytes({0, 0, 0x40, 0x20, 1, 3});

TEST(Gp4Import, PlaysFretsAndPlainValuesOnAStaffForEachTrack) {
  const std::string restOfAHalf = bytes({0x40, 2, -1, 0});
  // Mask 0x42 selects strings 1 and 6. The first note's flags announce extra fields, and
  // misjudging their size by one byte would lose the open sixth string that follows.
  const std::string decoratedChord =
      bytes({0x24, 1}) + integer(3) + counted("text") +
      bytes({0x42, 0xb9, 1, 0, 1, 6, 5, 1, 2, 0, 0x38, 1, 1, 7, 1, 0x20, 1, 0});
  const File file{
      .measures = {bytes({0xdf, 3, 4, 1, 1, 2, 0}), bytes({0})},
      .tracks = 2,
      .pairs = beatsOf({kThirdFret}) + beatsOf({restOfAHalf}) + beatsOf({}) + beatsOf({decoratedChord})};

  // The four zero bytes at the end are optional; both forms have to load without a warning.
  for (const std::string& finalInt : {std::string(), integer(0)}) {
    const test::LogCapture log;
    AbstractScoreManager manager(false);
    convertFromString(manager, file.content() + finalInt, "gp4");
    ASSERT_EQ(manager.scores->parts.size(), 1U);
    EXPECT_EQ(manager.scores->parts[0]->getStaffs().size(), 2U);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
    EXPECT_THAT(log.lines(), testing::Contains(HasSubstr(" title : Title")));

    // A quarter at 112 lasts 535.7 ms.
    std::vector<std::array<int, 4>> notes;
    for (const auto& [ms, event] : manager.scores->getEvents()) {
      const auto* on = event->as<PlayerNoteOn>();
      if (!on) continue;
      // The casts cut off fractions, so 535.7 becomes 535. The chord starts at 1071, two quarters
      // in, where the half rest of the second track ends.
      notes.push_back({static_cast<int>(ms - kLeadInMs), static_cast<int>(on->duration), on->note->getValue(),
                       on->note->getStringNumber()});
    }
    EXPECT_THAT(notes, ElementsAre(ElementsAre(0, 535, 67, 1), ElementsAre(1071, 267, 69, 1),
                                   ElementsAre(1071, 267, 40, 6)));
  }
}

TEST(Gp4Import, AFretAboveWhatMidiCanPlayIsLeftOutAndTold) {
  const test::LogCapture log;
  AbstractScoreManager manager(false);
  const std::string fret100 = bytes({0, 0, 0x40, 0x20, 1, 100});
  // The note is dropped rather than the file refused, so the beat behind it still sounds.
  convertFromString(manager, File{.pairs = beatsOf({fret100, kThirdFret})}.content(), "gp4");
  std::vector<int> played;
  for (const auto& [ms, event] : manager.scores->getEvents()) {
    if (event->as<PlayerNoteOn>()) played.push_back(event->note->getValue());
  }
  // 64 + 100 on the first string.
  EXPECT_THAT(played, ElementsAre(67));
  EXPECT_THAT(
      log.warnings(),
      ElementsAre(testing::EndsWith("Left out what MIDI cannot play: 1 note with a pitch outside 0 to 127")));
}

TEST(Gp4Import, ReadsOnAfterAnUnknownVersion) {
  const test::LogCapture log;
  Gp4Input reader;
  reader.load_from_content(File{.version = "v9", .pairs = beatsOf({})}.content());
  EXPECT_THAT(log.warnings(), ElementsAre(testing::EndsWith("not find version for : v9")));
  EXPECT_EQ(reader.model.tempo, 90);
  EXPECT_THAT(reader.model.comments, ElementsAre("A comment"));
}

TEST(Gp4Import, WritesAFewLinesOfEachKindAndHowManyItLeftOut) {
  const File file{.measures = std::vector<std::string>(30, bytes({0})), .pairs = [] {
                    std::string pairs;
                    for (int measure = 0; measure < 30; ++measure) pairs += beatsOf({kThirdFret, kThirdFret});
                    return pairs;
                  }()};
  const test::LogCapture log;
  AbstractScoreManager manager(false);
  convertFromString(manager, file.content(), "gp4");
  ASSERT_EQ(manager.scores->parts.size(), 1U);

  // The lines of one statement begin alike: the level, the function and the line.
  const auto statementOf = [&](const std::string& text) {
    const std::vector<std::string> lines = log.lines();
    const auto first = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
    // Cuts the text behind the line number: the + 1 steps over the space before "l.", so the next
    // space found is the one after the number. The space added to head below keeps l.12 from
    // matching l.120.
    const std::string head =
        first == lines.end() ? text : first->substr(0, first->find(' ', first->find(" l.") + 1));
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.starts_with(head + " "); });
    return found;
  };
  // A line for each bar and for each beat.
  for (const auto& [kind, leftOut] : {std::pair{" measure 0 track 0", 20}, std::pair{"duration : 0", 50}}) {
    const std::vector<std::string> lines = statementOf(kind);
    // Ten lines are kept for a statement, so 30 bars leave out 20 and 60 beats leave out 50; the
    // notice is the one extra line.
    ASSERT_EQ(lines.size(), limits::kMaxLinesPerLogStatement + 1) << kind;
    EXPECT_THAT(lines.back(),
                testing::EndsWith(" left out " + std::to_string(leftOut) + " more lines from here"));
  }
}

TEST(Gp4Import, EndsTheLoadAtWhatItCannotRead) {
  const test::LogCapture log;
  const std::string good = File{.pairs = beatsOf({kThirdFret})}.content();
  // Messages are compared whole. In the second case the four zero bytes pass as the optional
  // ending and the x is left over, so the message gives position and size. In the cases named
  // after a read function, a flag bit announces a field and the data ends too early: 0x28 on a
  // note, for instance, asks for a fret and for effects.
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, good.size() - 1), "index"},
      {good + integer(0) + "x", std::to_string(good.size() + 4) + " / " + std::to_string(good.size() + 5)},
      {File{.measures = {bytes({0x20})}, .pairs = ""}.content(), "readMarker"},
      {withBeat({0x02, 0}), "readChordDiagrams"},
      {withBeat({0x08, 0}), "readBeatEffects"},
      {withBeat({0x10, 0}), "readMixChange"},
      {withBeat({0, 0, 0x40, 0x28, 1, 3, 0x01, 0}), "readBend"},
      {withBeat({0, 0, 0x40, 0x28, 1, 3, 0x10, 0}), "readGrace"},
      {withBeat({0, 0, 0x40, 0x28, 1, 3, 0, 0x04}), "readTremoloPicking"},
      {withBeat({0, 0, 0x01, 0x20, 1, 3}), "note on a seventh string"},
      {withBeat({0, 0, 0x40, 0}), "note without a fret"},
      {withBeat({0, 0, 0x40, 0x20, 1, -90}), "fret out of range"},
      {withBeat({0, 5, 0}), "duration out of range"},
      {withBeat({0, -3, 0}), "duration out of range"},
  };
  AbstractScoreManager manager(false);
  convertFromString(manager, good, "gp4");
  // Kept to show that a refused load leaves the score of the good file in place.
  const auto before = manager.scores;
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { convertFromString(manager, fault.first, "gp4"); },
                testing::ThrowsMessage<MarloException>(testing::StrEq(fault.second)));
    EXPECT_THAT(log.warnings().back(), testing::EndsWith(fault.second));
  }
  EXPECT_EQ(manager.scores, before);
}

TEST(Gp4Import, CountsTheBeatsNotesAndBarsBeforeReadingThem) {
  const test::LogCapture log;
  constexpr size_t kMost = limits::kMaxGpElements;
  const std::string tooMany = "too many beats, notes and bars";
  const auto measures = [](size_t count) { return std::vector<std::string>(count, bytes({0})); };
  const auto beats = [](size_t count, const std::string& first) {
    return File{.pairs = integer(count) + first};
  };
  // Each file is cut short after what it holds, so that only a count can refuse it before its end does.
  const std::pair<File, std::string> cases[] = {
      {File{.measures = measures(600), .tracks = 1000, .pairs = ""}, "index"},
      {File{.measures = measures(601), .tracks = 1000, .pairs = ""}, tooMany},
      {beats(kMost - 1, bytes({0, 0, 0})), "index"},
      {beats(kMost - 1, kThirdFret), tooMany},
      {beats(kMost, ""), tooMany},
  };
  // The limit covers beats, notes and bars together. 600 measures of 1000 tracks make 600,000 bars
  // and pass; 601 do not. One bar plus kMost - 1 beats lands exactly on the limit, so the single
  // note of kThirdFret goes beyond it. The message "index" means that counting let the file
  // through and its data then ran out.
  for (const auto& [file, message] : cases) {
    Gp4Input reader;
    EXPECT_THAT([&] { reader.load_from_content(file.content()); },
                testing::ThrowsMessage<MarloException>(testing::StrEq(message)));
  }
}

}  // namespace
