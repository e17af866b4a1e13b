/*
 * Loads songs into a score manager from notation text, dumps, packed or encoded payloads, JSON
 * containers and files, and checks the parts that come out. The helpers build the input: a text
 * becomes a dump, track() and container() wrap it, and it goes to convertFromString, or through a
 * temporary folder to convertFromFile. The fixture's one manager lasts for a whole test, so a
 * later load meets the song that an earlier one left. The tests use this to show that a refused
 * load ends in an error and keeps the earlier song, while a single track that cannot be unpacked
 * is logged and left out.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/base/base64.h"
#include "core/base/bzip2.h"
#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/chords/chord_view.h"
#include "core/dump/dump.h"
#include "core/elements/chord.h"
#include "core/elements/note.h"
#include "core/io/import_entry.h"
#include "core/io/lily/lily_reader.h"
#include "core/io/payload.h"
#include "core/score/player_event.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tests/core/io/reading.h"
#include "tests/support/log_capture.h"
#include "tests/support/repeated.h"
#include "tests/support/temp_folder.h"

namespace marlo {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Reads the text as notation and dumps only the first part, so a second \score in it would be lost
// without notice.
std::string dumpOf(const std::string& text) { return memdump(*convert_from_lily(text, "", 0)->parts[0]); }

/// The older layout, which only stored songs still have: one voice with a quarter note e.
std::string olderDump() {
  return {'#', '#', '#', 4, 0, 0, 0, 0, 0, 0, 0, 127, 0, 0, 0, 0, 0, 0, 0, 1,  // the part
          0,   0,   0,   0, 0, 0, 1,                                           // the staff
          4,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 1,   0, 0, 0,                 // the voice
          5,   4,   0,   0, 0, 0, 0, 1, 0, 2, 4, 0,   0, 0, 0};                // the chord
}

// The payload goes into the JSON as it stands, so a quote in it would end the string early and a
// backslash starts a JSON escape. What is passed as more carries on the same object and has to
// begin with a comma.
std::string track(const std::string& id, const std::string& payload, const std::string& more = "") {
  return R"({"id": ")" + id + R"(", "score": ")" + payload + "\"" + more + "}";
}

std::string container(const std::string& tracks) { return R"({"tracks": [)" + tracks + "]}"; }

/// What this process has read from files so far.
uint64_t bytesRead() {
  // The kernel lists names and values in pairs, and rchar counts what read calls have returned to
  // the whole process, cached or not. Reading this list adds to the count as well, so a difference
  // between two calls is slightly larger than what was read between them.
  std::ifstream counts("/proc/self/io");
  std::string name;
  for (uint64_t value = 0; counts >> name >> value;) {
    if (name == "rchar:") return value;
  }
  // Records a failure without stopping the test, which then goes on with 0.
  ADD_FAILURE() << "the system does not count the bytes read";
  return 0;
}

// Gives each test a manager of its own, so no song carries over from one test to the next.
class Loading : public testing::Test {
 protected:
  /// Name, program, volume and lowest pitch of each part.
  std::vector<std::string> parts() const {
    // Needs a loaded song, as scores is followed without a check. "text 25 127 48" is the part
    // text with program 25, volume 127 and a lowest note of 48, the c without octave marks; a part
    // without notes shows 0 there.
    std::vector<std::string> lines;
    for (const auto& part : manager.scores->parts) {
      lines.push_back(part->trackName + " " + std::to_string(part->getProgram()) + " " +
                      std::to_string(part->volume) + " " + std::to_string(part->getMinMaxNote().first));
    }
    return lines;
  }

  AbstractScoreManager manager{false};
};

TEST_F(Loading, AContainerTakesEveryKindOfPayload) {
  // The settings are as uneven as the payloads: a program of 25.7 is cut to 25, the string "25" is
  // not taken as a number and leaves 0, and 128 is kept. The last payload has bzip2 data under two
  // layers of base64, so unwrapping has to go on until notation or a dump appears.
  convertFromString(manager,
                    container(track("text", "c d", R"(, "midi": 25.7)") + "," +
                              track("base64", base64_encode("d e"), R"(, "midi": "25", "volume": 60)") + "," +
                              track("older", base64_encode(olderDump()), R"(, "midi": 128)") + "," +
                              track("dump", base64_encode(dumpOf("volume = 80 f g"))) + "," +
                              track("packed", base64_encode(compress_bzip2(dumpOf("g a")))) + "," +
                              track("layers", base64_encode(base64_encode(compress_bzip2("a b"))))),
                    "json");
  // A track without a volume gets 127, but the one made from a dump keeps the 80 that its notation
  // set.
  EXPECT_THAT(parts(), ElementsAre("text 25 127 48", "base64 0 60 50", "older 128 127 52", "dump 0 80 53",
                                   "packed 0 127 55", "layers 0 127 57"));
}

TEST_F(Loading, TheContainersTempoScalesTheClock) {
  // The clock runs at its own speed for a tempo of 120, so 90 gives 90 / 120 = 0.75.
  convertFromString(manager, R"({"tempo": 90, "tracks": [)" + track("a", "c d") + "]}", "json");
  EXPECT_DOUBLE_EQ(manager.player->speedRatio(), 0.75);
}

TEST_F(Loading, PartsAreNamedByTheirIndex) {
  // With no names given, the index of the payload becomes the name, whether it is a plain dump or
  // a packed text.
  addScores(manager, {dumpOf("c c"), compress_bzip2("d d")});
  EXPECT_THAT(parts(), ElementsAre("0 0 127 48", "1 0 127 50"));
  // One payload can bring several parts. The given name and program go to the first of them; the
  // second stays nameless and keeps the program 5 from its own text.
  addScores(manager, {R"(\score { c } \score { program = 5 d })"}, {"only"}, {1}, false);
  EXPECT_THAT(parts(), ElementsAre("only 1 127 48", " 5 127 50"));
  // The empty payload still makes a part, named 0 and without notes, while the broken one at index
  // 1 makes none.
  addScores(manager, {"", "BZh broken"});
  EXPECT_THAT(parts(), ElementsAre("0 0 127 0"));
}

TEST_F(Loading, APackedTrackUnpacksWholeHoweverMuchItGrows) {
  // 8000 notes of 4 characters are 32000 bytes, yet the packed text has at most 80 characters,
  // which is 60 bytes. A limit guessed from the packed size would cut such a song short.
  const std::string packed = base64_encode(compress_bzip2(repeated("c'4 ", 8000)));
  ASSERT_LE(packed.size(), 80U);
  convertFromString(manager, container(track("runs", packed)), "json");
  size_t notes = 0;
  for (const auto& timed : manager.scores->getEvents()) notes += timed.event->as<PlayerNoteOn>() != nullptr;
  EXPECT_EQ(notes, 8000U);

  // What a song may not hold is refused, not cut.
  const auto song = manager.scores;
  // One byte more than the limit, and still tiny when packed, so only the unpacked size can lead
  // to the refusal.
  const std::string beyond = base64_encode(compress_bzip2(std::string(limits::kMaxPayloadBytes + 1, 'c')));
  EXPECT_THAT(errorOf([&] { convertFromString(manager, container(track("runs", beyond)), "json"); }),
              HasSubstr("bytes of unpacked payloads"));
  // Compares the pointers: the manager must still hold the very same song, not an equal one.
  EXPECT_EQ(manager.scores, song);
}

TEST_F(Loading, ATrackThatCannotBeUnpackedIsLeftOutAndNamed) {
  // One good stream serves several tracks. "cut" lacks its last 4 bytes. "broken" has a line feed
  // after 30 good characters, written as a JSON escape, so its base64 ends at character 31.
  // "nothing" is a single character, whose 6 bits do not fill a byte. In "partial" the text "g a "
  // encodes to 6 characters and two padding signs, so the padding at character 7 ends what can be
  // read although more follows.
  const std::string stream = compress_bzip2("e f");
  const std::string packed = base64_encode(stream);
  const LogCapture log;
  convertFromString(
      manager,
      container(
          track("first", "c d", R"(, "volume": 50)") + "," +
          track("cut", base64_encode(stream.substr(0, stream.size() - 4)), R"(, "midi": 128, "volume": 9)") +
          "," + track("damaged", base64_encode("BZh9 and no more")) + "," +
          track("broken", packed.substr(0, 30) + "\\n" + packed.substr(30)) + "," + track("nothing", "A") +
          "," + track("partial", base64_encode("g a ") + base64_encode("b")) + "," +
          track("last", packed, R"(, "midi": 25, "volume": 60)")),
      "json");
  // The settings stay with their own track: the program 128 and volume 9 of "cut" do not slip to a
  // later one.
  EXPECT_THAT(parts(), ElementsAre("first 0 50 48", "partial 0 127 55", "last 25 60 52"));
  EXPECT_THAT(
      log.warnings(),
      ElementsAre(
          EndsWith(R"(The track "cut" is left out: its bzip2 data ends early)"),
          EndsWith(R"(The track "damaged" is left out: its bzip2 data is damaged)"),
          EndsWith(
              R"(The track "broken" is left out: its base64 text breaks off at character 31, and its bzip2 data )"
              "ends early"),
          EndsWith(R"(The track "nothing" is left out: its base64 text decodes to nothing)"),
          EndsWith(
              R"(The track "partial" is read only up to character 7 of its base64 text, where it breaks off)")));
}

TEST(Payload, OnlyTheCurrentDumpBringsItsOwnBars) {
  // The lambda has its own copy of the flag, which convertScoreBase changes in place, so the
  // result shows what the call made of the value passed in.
  const auto flagAfter = [](const std::string& payload, bool flag) {
    convertScoreBase(payload, flag, "");
    return flag;
  };
  EXPECT_TRUE(flagAfter("c d", false));
  EXPECT_TRUE(flagAfter(olderDump(), false));
  EXPECT_FALSE(flagAfter(dumpOf("c d"), true));
  EXPECT_TRUE(flagAfter("", true));
  // With computed bars, two quarter notes run on to the end of their bar at tick 4. One dump among
  // the payloads turns this off for the text beside it too, whose last tick is then 1, where the d
  // starts.
  EXPECT_EQ(convertScores({"c d"}, "", false)->parts[0]->getLastTick(), 4u);
  EXPECT_EQ(convertScores({"c d", dumpOf("c d")}, "", false)->parts[0]->getLastTick(), 1u);
}

TEST_F(Loading, AFailureSaysWhyAndKeepsTheSong) {
  convertFromString(manager, "c d", "ly");
  // Holding the old song keeps it alive, so a new song can never get its address and pass for it
  // in the last comparison.
  const auto song = manager.scores;
  std::string wrapped = "c d";
  // Twelve layers turn the 3 characters into only 192, so it is the number of encodings that is
  // refused here, not the size.
  for (int layer = 0; layer < 12; ++layer) wrapped = base64_encode(wrapped);
  // Each of the 200 notes between the double angle brackets gets a staff of its own. Six such
  // tracks make 1200 staves.
  const std::string manyStaves = base64_encode(dumpOf("<<" + repeated("c ", 200) + ">>"));
  const std::vector<Case> cases = {
      {"{", "not a JSON object"},
      {repeated("[", 100000), "not a JSON object"},
      {R"({"tracks": 1})", "no \"tracks\" array"},
      {container(track("a", "c d") + ", 1"), "Track 1"},
      {container(R"({"score": "c d", "id": 1})"), "no \"id\""},
      {container(track("a", "c d") + "," + track("b", "{ c")), "expected }"},
      {container(track("a", base64_encode(dumpOf("c d").substr(0, 50)))), "dump"},
      {container(track("a", wrapped)), "encodings"},
      {container(repeated(track("a", manyStaves) + ",", 6) + track("b", "")), "staves and parts"},
      {container(repeated(track("a", base64_encode("BZh broken")) + ",", 100) + track("b", "")), "unpacked"},
      {container(track("a", base64_encode("BZh9")) + "," + track("b", "A")),
       "No track of the song can be unpacked"},
  };
  // Every bad song goes to the same manager, and the check at the end of the test covers them all.
  for (const Case& bad : cases) {
    EXPECT_THAT(errorOf([&] { convertFromString(manager, bad.text, "json"); }), HasSubstr(bad.expected));
  }

  // These loads raise no error but only log. The extension is compared with its case, so LY is
  // unknown, and the empty path logs twice: once for the file and once for the extension it does
  // not have.
  const LogCapture log;
  convertFromString(manager, "", "json");
  convertFromString(manager, "e f", "LY");
  EXPECT_FALSE(convertFromFile(manager, ""));
  const auto unknown = EndsWith("Not handled file format (extension unknown)");
  EXPECT_THAT(log.warnings(),
              ElementsAre(EndsWith("data empty"), unknown, EndsWith("No file loaded for path : "), unknown));
  EXPECT_EQ(manager.scores, song);
}

TEST_F(Loading, AFileIsReadByItsExtension) {
  const TempFolder folder;
  // Only what follows the last dot counts as the extension.
  save_whole_file(folder / "a.b.ly", "d e");
  save_whole_file(folder / "song.json", container(track("a", "c d")));
  save_whole_file(folder / "sheet.json", R"({"chords": "Am C\nla la"})");
  ChordView view;

  EXPECT_TRUE(convertFromFile(manager, folder / "a.b.ly"));
  EXPECT_THAT(parts(), ElementsAre(" 0 127 50"));
  // With a chord view passed in, the result tells whether the file was a chord sheet. A song loads
  // and still gives false, so false is no sign of failure here.
  EXPECT_FALSE(convertFromFile(manager, folder / "song.json", view));
  EXPECT_THAT(parts(), ElementsAre("a 0 127 48"));
  EXPECT_TRUE(convertFromFile(manager, folder / "sheet.json", view));
  // A chord sheet takes the place of the song, so the manager gives up both its scores and their
  // view.
  EXPECT_FALSE(manager.scores);
  EXPECT_FALSE(manager.scoreView);
}

TEST_F(Loading, AFileAboveTheLimitOfItsFormatIsRefusedAfterReadingLittleMore) {
  struct Format {
    // Becomes the ending of the file name, which alone chooses the reader.
    std::string extension;
    /// A file that loads, and still loads when it is padded up to the limit; none where padding is not
    /// allowed.
    std::string loads;
    char padding;
    // The largest size in bytes that still loads; one byte more is refused.
    size_t limit;
    std::string refusal;
  };
  // The length has to be given, as the literal holds zero bytes and the string would otherwise end
  // at the first of them, after "MThd".
  const std::string midi = std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\7\0\x90\x3c\x40\x60\x3c\0", 29);
  const std::string xml =
      R"(<score-partwise><part-list><score-part id="P1"/></part-list><part id="P1"><measure>)"
      R"(<attributes><divisions>1</divisions></attributes><note><pitch><step>C</step><octave>4</octave></pitch>)"
      R"(<duration>1</duration></note></measure></part></score-partwise>)";
  const Format formats[] = {
      {"ly", "c d", ' ', limits::kMaxNotationFileBytes, "The notation text file is larger than 12 MB"},
      {"json", container(track("a", "c d")), ' ', limits::kMaxContainerBytes,
       "The score container file is larger than 16 MB"},
      {"mid", midi, '\0', limits::kMaxMidiBytes, "The MIDI file is larger than 16 MB"},
      {"midi", midi, '\0', limits::kMaxMidiBytes, "The MIDI file is larger than 16 MB"},
      {"xml", xml, ' ', limits::kMaxXmlBytes, "The MusicXML file is larger than 32 MB"},
      {"gp4", "", '\0', limits::kMaxGp4Bytes, "The Guitar Pro file is larger than 16 MB"},
  };
  const TempFolder folder;
  convertFromString(manager, "e f", "ly");
  for (const Format& format : formats) {
    SCOPED_TRACE(format.extension);
    const std::string path = folder / ("song." + format.extension);
    // Fills the file to exactly the limit: after the 3 characters of "c d" come limit - 3 blanks.
    save_whole_file(path, format.loads + std::string(format.limit - format.loads.size(), format.padding));
    if (!format.loads.empty()) {
      const auto before = manager.scores;
      convertFromFile(manager, path);
      EXPECT_NE(manager.scores, before);
      // A lowest note of 0 would mean a part without notes, so this shows that the content was
      // read and not only the padding.
      EXPECT_GT(manager.scores->parts.at(0)->getMinMaxNote().first, 0U);
    }

    // The file holds no disk blocks beyond its beginning, and is read only a byte beyond the limit; the
    // count also has what reading it took.
    std::filesystem::resize_file(path, std::uintmax_t{8} << 30);
    const auto song = manager.scores;
    // Taken after the padded file has been loaded, so that only the refused load counts.
    const uint64_t readBefore = bytesRead();
    const LogCapture log;
    const std::string error = errorOf([&] { convertFromFile(manager, path); });
    // The MusicXML reader logs what stops it.
    EXPECT_THAT(format.extension == "xml" ? log.warnings().at(0) : error, EndsWith(format.refusal));
    EXPECT_LE(bytesRead() - readBefore, format.limit + 1 + 4096);
    EXPECT_EQ(manager.scores.get(), song.get());
  }
}

TEST_F(Loading, AContainerIsRefusedBeforeItsValuesAreBuilt) {
  constexpr size_t kMost = limits::kMaxContainerValues;
  // The object, its two names and its two arrays are values too.
  const auto withValues = [](size_t count) {
    // Five values are named above and the closing 0 is the sixth, so a count of 1000000 needs
    // 999994 more zeros. A count below 6 would wrap around.
    return R"({"tracks": [], "zeros": [)" + repeated("0,", count - 6) + "0]}";
  };
  // Exactly the limit still loads, and an empty list of tracks still gives a song, which the later
  // refusals must leave alone.
  convertFromString(manager, withValues(kMost), "json");
  const auto song = manager.scores;
  ASSERT_TRUE(song);
  const std::string tooMany = "The score container has more than 1000000 values";
  EXPECT_EQ(errorOf([&] { convertFromString(manager, withValues(kMost + 1), "json"); }), tooMany);
  // Each array left open would hold the next.
  EXPECT_EQ(errorOf([&] { convertFromString(manager, repeated("[", kMost + 1), "json"); }), tooMany);

  const TempFolder folder;
  // Loading with a chord view has to count the values too, even though the chords themselves are
  // short.
  save_whole_file(folder / "sheet.json", R"({"chords": "Am", "more": [)" + repeated("0,", kMost) + "0]}");
  ChordView view;
  EXPECT_EQ(errorOf([&] { convertFromFile(manager, folder / "sheet.json", view); }), tooMany);
  EXPECT_EQ(manager.scores.get(), song.get());
}

TEST_F(Loading, AFileFindsTheFilesItIncludesBesideIt) {
  const TempFolder folder;
  save_whole_file(folder / "song.ly", R"(\include "notes.ily" \tune)");
  save_whole_file(folder / "notes.ily", "tune = { d e }");
  ChordView view;

  EXPECT_TRUE(convertFromFile(manager, folder / "song.ly"));
  EXPECT_THAT(parts(), ElementsAre(" 0 127 50"));
  // Without this the next check could pass on the song from the load before.
  manager.clearSong();
  EXPECT_FALSE(convertFromFile(manager, folder / "song.ly", view));
  EXPECT_THAT(parts(), ElementsAre(" 0 127 50"));
}

/// MusicXML of quarter notes, each a step and an octave.
std::string xmlOf(const std::vector<std::pair<char, int>>& notes) {
  // One division per quarter is declared below, so a duration of 1 is a quarter note. The octaves
  // go in unchecked, which lets a test ask for -2 or 30.
  std::string measure;
  for (const auto& [step, octave] : notes) {
    measure += "<note><pitch><step>" + std::string(1, step) + "</step><octave>" + std::to_string(octave) +
               "</octave></pitch><duration>1</duration></note>";
  }
  return R"(<score-partwise><part-list><score-part id="P1"/></part-list><part id="P1"><measure>)"
         R"(<attributes><divisions>1</divisions></attributes>)" +
         measure + "</measure></part></score-partwise>";
}

/// "c d" in a container, with the c in octave 22, which the dump holds and which is 264 as a MIDI number.
std::string containerWithHighDump() {
  const auto song = convert_from_lily("c d", "", 0);
  // The c has to be the first element on the staff, as the cast gives null for another type and
  // its result is used at once. The octave is changed before the dump is made, so the dump carries
  // it.
  Chord* first = song->parts[0]->getStaffs()[0]->getDrawables().front().element->as<Chord>();
  first->getNotes().front()->setOctave(22);
  return container(track("a", base64_encode(memdump(*song->parts[0]))));
}

// A mark raises by 12, so c with 26 of them is 48 + 312 = 360, and c with twelve commas is 48 -
// 144 = -96. Such notes must be missing from the events, and a single line in the log has to give
// their number.
TEST_F(Loading, APitchThatMidiCannotPlayIsLeftOutOnceWhateverTheReader) {
  struct Song {
    std::string extension;
    std::string content;
    std::vector<int> played;
    // For the MusicXML song these are C in octave 30 (372), C in octave -2 (-12) and B in octave 9
    // (131); only the D at 62 is played.
    int leftOut;
  };
  // Each of them made pitches that wrapped in 8 bits or lay beyond 127, and played them.
  const Song songs[] = {
      {"ly", "{ c" + repeated("'", 26) + "4 d'4 }", {62}, 1},
      {"ly", "{ c,,,,,,,,,,,,4 d'4 ces,,,,4 }", {62}, 2},
      {"ly", "{ c" + repeated("is", 200) + repeated("'", 6) + "4 d'4 }", {62}, 1},
      // Relative music comes back from where no note can be played, as LilyPond does.
      {"ly", "\\relative c { c" + repeated("'", 26) + "4 c" + repeated(",", 26) + " d }", {48, 50}, 1},
      {"xml", xmlOf({{'C', 30}, {'D', 4}, {'C', -2}, {'B', 9}}), {62}, 3},
      {"json", containerWithHighDump(), {50}, 1},
  };
  for (const Song& song : songs) {
    SCOPED_TRACE(song.content);
    const LogCapture log;
    convertFromString(manager, song.content, song.extension);
    std::vector<int> played;
    for (const auto& [time, event] : manager.scores->getEvents()) {
      // The transposition is added because the sum is what sounds, and the range applies to that.
      if (const auto* on = event->as<PlayerNoteOn>())
        played.push_back(on->note->getValue() + on->transposition);
    }
    EXPECT_EQ(played, song.played);
    std::vector<std::string> told = log.warnings();
    // Readers may log other things about these songs, so only the lines about pitches are kept.
    // Exactly one must remain, however many notes it counts.
    std::erase_if(told,
                  [](const std::string& line) { return line.find("MIDI cannot play") == std::string::npos; });
    EXPECT_THAT(told, ElementsAre(EndsWith(": " + std::to_string(song.leftOut) +
                                           (song.leftOut == 1 ? " note" : " notes") +
                                           " with a pitch outside 0 to 127")));
  }
}

}  // namespace
}  // namespace marlo
