/*
 * Assembles MIDI files as strings and checks both what the parser accepts and what score comes out
 * of it. The helpers nest: quarter gives events, chunk wraps them as a track, and file puts a
 * header in front, at 96 ticks a quarter. The MidiImport tests go all the way to the score held by
 * the manager and read it back, often through beats; the MidiFile tests stop at the parsed tracks,
 * where header counts and limits show.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>

#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "core/import/midi/midi.h"
#include "core/io/import_entry.h"
#include "core/score/scores.h"
#include "core/score/staff.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/repeated.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace marlo;
using testing::ElementsAre;
using testing::HasSubstr;

std::string bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// The size is big-endian with its top byte fixed at 0, so the data must stay below 2^24 bytes.
std::string chunk(const std::string& name, const std::string& data) {
  const int size = static_cast<int>(data.size());
  return name + bytes({0, size >> 16, size >> 8, size}) + data;
}

std::string header(int format, int tracks, int division = 96) {
  return chunk("MThd", bytes({0, format, tracks >> 8, tracks, division >> 8, division}));
}

std::string file(int format, const std::vector<std::string>& tracks) {
  std::string content = header(format, static_cast<int>(tracks.size()));
  for (const std::string& track : tracks) content += chunk("MTrk", track);
  return content;
}

/// A quarter note straight after the event before.
std::string quarter(int pitch, int channel = 0) {
  // Velocity 100 starts the note; 96 ticks later the same status byte still holds, and velocity 0
  // ends the note.
  return bytes({0, 0x90 + channel, pitch, 100, 96, pitch, 0});
}

class MidiImport : public testing::Test {
 protected:
  // The result refers to the manager's current score, so take it anew after another load.
  const Scores& load(const std::string& content) {
    convertFromString(manager, content, "mid");
    return *manager.scores;
  }

  /// "pitch:value@onset" for each note of a staff and "r:value@onset" for each rest, onsets in quarters.
  std::vector<std::string> beats(size_t part = 0, size_t staffIndex = 0) {
    const Staff& staff = *manager.scores->parts.at(part)->getStaffs().at(staffIndex);
    std::vector<std::string> found;
    for (const auto& [tick, entry] : staff.getByTicks()) {
      for (const Drawable* element : entry.getDrawables()) {
        const auto* beat = element->as<Beat>();
        if (!beat) continue;
        const auto* chord = element->as<Chord>();
        // The resolution counts ticks in a whole note, so the factor 4 gives quarters.
        found.push_back((chord ? std::to_string(chord->getValue()) : "r") + ":" +
                        beat->getDuration().lily(true) + "@" +
                        testing::PrintToString(4.0 * tick / staff.getResolution()));
      }
    }
    return found;
  }

  AbstractScoreManager manager{false};
};

TEST_F(MidiImport, RoundsLengthsDownAndFillsGapsWithRests) {
  // The text before MThd is passed over. The first note lasts 115 ticks and is cut to a quarter;
  // the next starts at 115 + 77 = 192, so a rest fills the second quarter. 0x81 0x10 is 144 ticks,
  // a dotted quarter.
  load("junk" +
       file(0, {bytes({0, 0x90, 60, 64, 115, 60, 0, 77, 62, 64, 0x81, 0x10, 0x80, 62, 0}) + quarter(64)}));
  EXPECT_THAT(beats(), ElementsAre("60:4@0", "r:4@1", "62:4.@2", "64:4@3.5"));
}

TEST_F(MidiImport, KeepsNotesStruckAgainOrLeftOpen) {
  // Pitch 60 is struck again at tick 48, which ends the first note as an eighth. 67 starts at 144
  // and has no end of its own, so the end of the track at 192 closes it, and a rest fills the bar.
  load(file(1, {bytes({0, 0x90, 60, 64, 48, 60, 64, 96, 60, 0, 0, 67, 64, 48, 0xff, 0x2f, 0})}));
  EXPECT_THAT(beats(), ElementsAre("60:8@0", "60:4@0.5", "67:8@1.5", "r:2@2"));

  // The first note's end comes in the tick of the second's start, but after it.
  load(file(1, {bytes({0, 0x90, 60, 64, 96, 60, 64, 0, 60, 0, 0x82, 0x20, 60, 0})}));
  EXPECT_THAT(beats(), ElementsAre("60:4@0", "60:2.@1"));
}

TEST_F(MidiImport, DoesNotDriftOverManySmallDeltas) {
  // At 96 microseconds and a half a tick, whole microseconds would lose half a percent.
  std::string track = bytes({0, 0xff, 0x51, 3, 0, 0x24, 0x30});
  // The tempo 0x2430 is 9264 microseconds a quarter, or 96.5 a tick. Losing the half over 3840
  // ticks would put the note about 0.2 quarters away from 40.
  for (int tick = 0; tick < 96 * 40; ++tick) track += bytes({1, 0xb0, 1, 0});
  load(file(1, {track + quarter(60)}));
  EXPECT_THAT(beats(), testing::Contains("60:4@40"));
}

TEST_F(MidiImport, ChoosesPartsStavesClefsAndPrograms) {
  // 33 is the program and 64 the channel volume, which scales the velocity: 100 * 64 / 127 gives
  // 50.
  const std::string bass = bytes({0, 0xc1, 33, 0, 0xb1, 7, 64}) + quarter(40, 1);
  const std::string piano = quarter(36) + quarter(84) + quarter(59) + quarter(60);
  for (const std::string& content :
       {file(0, {piano + bass + quarter(38, 9)}), file(1, {"", piano, bass, quarter(38, 9)})}) {
    const Scores& song = load(content);
    ASSERT_EQ(song.parts.size(), 3U);
    // The lower staff takes the pitches below 60 and rests while 84 and 60 sound on the upper one.
    EXPECT_THAT(beats(0, 1), ElementsAre("36:4@0", "r:4@1", "59:4@2", "r:4@3"));
    const Staff& bassStaff = *song.parts[1]->getStaffs().at(0);
    EXPECT_EQ(bassStaff.getClefs().at(0)->getClef(), ClefTypes::Bass);
    EXPECT_THAT(bassStaff.getTuning(), ElementsAre(43, 38, 33, 28));
    EXPECT_EQ(song.parts[1]->getProgram(), 33);
    EXPECT_TRUE(song.parts[2]->isPercussion());
    for (const auto& timed : song.getEvents()) {
      const auto* on = timed.event->as<PlayerNoteOn>();
      if (on && on->track == 1) {
        EXPECT_EQ(on->note->getVelocity(), 50);
      }
    }
  }
  // Channel index 9 is the drum channel, yet a track that also plays on channel 0 stays melodic.
  // Index 10 counts as drums in format 0 but not in format 1.
  EXPECT_FALSE(load(file(1, {quarter(38, 9) + quarter(40)})).parts[0]->isPercussion());
  EXPECT_TRUE(load(file(0, {quarter(38, 10)})).parts[0]->isPercussion());
  EXPECT_FALSE(load(file(1, {quarter(38, 10)})).parts[0]->isPercussion());
}

TEST_F(MidiImport, AppliesMetaEventsToEveryStaffAndSkipsThemByTheirLength) {
  // The bytes 0f 42 40 are 1,000,000 microseconds, 60 beats a minute. The length of 5 leaves two
  // bytes over, which would be taken for events if they were not skipped.
  const std::string slowTempo = bytes({0, 0xff, 0x51, 5, 0x0f, 0x42, 0x40, 0x90, 0x90});
  const std::string noTempo = bytes({0, 0xff, 0x51, 0});
  const std::string tooFast = bytes({96, 0xff, 0x51, 3, 0x02, 0x49, 0xf0});  // 400 beats a minute.
  const std::string longOffset = bytes({0, 0xff, 0x54, 0x81, 0}) + std::string(128, '\xf4');
  const std::string signatures =
      bytes({0, 0xff, 0x58, 4, 3, 2, 24, 8, 0, 0xff, 0x59, 2, 0xfd, 1, 0, 0xf0, 1, 0xf7});
  const Scores& song =
      load(header(1, 2) + chunk("MTrk", slowTempo + noTempo + longOffset + signatures + tooFast) +
           chunk("Junk", "MTrk") + chunk("MTrk", quarter(60) + quarter(62)));
  // Asks at the first quarter, where the tempo of 400 stands; the answer is still 60 because that
  // one is not taken over.
  EXPECT_EQ(song.getLastTempoChange(song.getResolution() / 4)->getTempo(), 60U);
  const Staff& staff = *song.parts.at(0)->getStaffs().at(0);
  // The denominator is stored as a power of two, so 3 and 2 mean 3/4. In the key, 0xfd is -3,
  // three flats, and 1 means minor.
  EXPECT_EQ(*staff.getTimeSignatures().at(0), TimeChange(3, 4));
  EXPECT_EQ(*staff.getKeySignatures().at(0), KeySignatureChange("c", false));
  EXPECT_THAT(beats(), ElementsAre("60:4@0", "62:4@1", "r:4@2"));
}

TEST(MidiFile, ReadsEveryTrackOfTheFileAndSaysWhenTheHeaderCountsOtherwise) {
  const std::string tracks =
      chunk("MTrk", quarter(60)) + chunk("MTrk", quarter(62)) + chunk("MTrk", quarter(64));
  const std::string fields = bytes({0, 1, 0, 3, 0, 96});
  const auto counted = [](int count) {
    return "The MIDI header gives " + std::to_string(count) + " as its number of tracks; the file holds 3";
  };
  // Whatever number the header gives, the three tracks are read, and a wrong number brings just a
  // warning. 32768 also shows that the field is read as unsigned.
  const std::pair<std::string, std::string> cases[] = {
      {header(1, 3), ""},
      {header(1, 0), counted(0)},
      {header(1, 1), counted(1)},
      {header(1, 5), counted(5)},
      {header(1, 32768), counted(32768)},
      {header(1, 65535), counted(65535)},
      {"MThd" + bytes({0xff, 0xff, 0xff, 0xff}) + fields,
       "The MIDI header says it is 4294967295 bytes long, more than the file holds"},
      // Bytes that a longer header adds are passed over, even when they look like a track.
      {"MThd" + bytes({0, 0, 0, 10}) + fields + "MTrk", ""},
  };
  for (const auto& [head, warning] : cases) {
    SCOPED_TRACE(warning);
    const test::LogCapture log;
    Midi midi;
    midi.load_from_content(head + tracks);
    EXPECT_EQ(midi.tracks.size(), 3U);
    if (warning.empty()) {
      EXPECT_THAT(log.warnings(), testing::IsEmpty());
    } else {
      EXPECT_THAT(log.warnings(), ElementsAre(testing::EndsWith(warning)));
    }
  }

  // A header may declare more tracks than a file may otherwise hold.
  const std::string empty = chunk("MTrk", "");
  const size_t most = limits::kMaxImportedTracks;
  Midi midi;
  // Past 1024 tracks the header has to vouch for them: 2000 declared ones are read, but with none
  // declared reading stops at 1024.
  midi.load_from_content(header(1, 2000) + test::repeated(empty, 2000));
  EXPECT_EQ(midi.tracks.size(), 2000U);
  midi.load_from_content(header(1, 0) + test::repeated(empty, most));
  EXPECT_EQ(midi.tracks.size(), most);
  {
    const test::LogCapture log;
    midi.load_from_content(header(1, 0) + test::repeated(empty, most + 1));
    EXPECT_EQ(midi.tracks.size(), most);
    EXPECT_THAT(log.warnings(),
                testing::Contains(HasSubstr("holds more than 1024 tracks; only those are read")));
  }

  // What follows the declared tracks may be anything: a track there that cannot be read ends the reading.
  const std::string cutShort = chunk("MTrk", bytes({0, 0x90, 60}));
  for (const int declared : {0, 1}) {
    SCOPED_TRACE(declared);
    const test::LogCapture log;
    // The cut track lacks its velocity byte. The readable track behind it is not reached either,
    // hence a size of 1.
    midi.load_from_content(header(1, declared) + chunk("MTrk", quarter(60)) + cutShort +
                           chunk("MTrk", quarter(62)));
    EXPECT_EQ(midi.tracks.size(), 1U);
    EXPECT_THAT(log.warnings(), testing::Contains(HasSubstr("Track 2 of the MIDI file cannot be read")));
  }
  // Within the declared count, such a track still refuses the file.
  EXPECT_THROW(midi.load_from_content(header(1, 2) + chunk("MTrk", quarter(60)) + cutShort), MarloException);
}

TEST(MidiFile, ReadsNoMoreEventsThanTheLimitInAllTracks) {
  // Program changes under running status, of two bytes each.
  const auto changes = [](size_t count) {
    // The first event carries the status byte and each repeat is a delta and a program, so the
    // track holds exactly count events.
    return bytes({0, 0xc0, 5}) + test::repeated(bytes({0, 5}), count - 1);
  };
  const size_t half = limits::kMaxMidiEvents / 2;
  Midi midi;
  // Neither track reaches the limit alone; their sum does, and one event more is refused.
  midi.load_from_content(file(1, {changes(half), changes(half)}));
  EXPECT_EQ(midi.tracks.at(0).events.size() + midi.tracks.at(1).events.size(), limits::kMaxMidiEvents);
  EXPECT_THAT(
      [&] {
        midi.load_from_content(file(1, {changes(half), changes(half + 1)}));
      },
      testing::ThrowsMessage<MarloException>(HasSubstr("more than 2000000 MIDI events")));
}

TEST(MidiFile, IsReadFromItsPathOnlyFarEnoughToBeRefused) {
  const test::TempFolder folder;
  const std::string path = folder / "song.mid";
  save_whole_file(path, file(0, {quarter(60)}));
  EXPECT_EQ(Midi(path.c_str()).tracks.size(), 1U);
  // Were it read whole, it would not fit the memory.
  std::filesystem::resize_file(path, std::uintmax_t{64} << 30);
  EXPECT_THAT([&] { Midi{path.c_str()}; },
              testing::ThrowsMessage<MarloException>(testing::StrEq("The MIDI file is larger than 16 MB")));
}

TEST_F(MidiImport, StopsAfterTenMinutes) {
  std::string track;
  for (int note = 0; note < 1300; ++note) track += quarter(60);
  load(file(1, {track}));
  // Without a tempo mark 120 quarters pass in a minute, so ten minutes end at quarter 1200.
  EXPECT_THAT(beats(), testing::Contains("60:4@1198"));
  EXPECT_THAT(beats(), testing::Not(testing::Contains("60:4@1200")));

  // A pause of 1,280 quarters is too long to count as time, and the longest delta is no pause at all.
  const std::string pauses = bytes({0x87, 0xc0, 0, 0xb0, 1, 0, 0xff, 0xff, 0xff, 0x7f, 1, 0});
  // 87 c0 00 is 7 * 16384 + 64 * 128 = 122,880 ticks, or 1280 quarters. The second delta, 2^28 -
  // 1, adds nothing to the onset, and the note is kept although 1280 lies past quarter 1200.
  load(file(1, {pauses + quarter(60)}));
  EXPECT_THAT(beats(), testing::Contains("60:4@1280"));
}

TEST_F(MidiImport, RefusesFaultyFilesAndKeepsTheSong) {
  const Scores* before = &load(file(0, {quarter(60)}));
  // 0xe728 has its top bit set, which marks time code instead of ticks per quarter. The 60 has no
  // earlier status byte to run on. The length in the last case, 2^28 - 1, reaches far beyond the
  // data.
  const std::pair<std::string, const char*> cases[] = {
      {"RIFF", "MThd not present"},
      {"MThd\1", "cut short"},
      {header(0, 0, 0), "division of 0"},
      {header(0, 0, 0xe728), "time code"},
      {file(0, {bytes({0, 60, 64})}), "UNKNOWN MIDI EVENT"},
      {file(0, {bytes({0, 0xf4})}), "UNRECOGNIZED SYSEX EVENT"},
      {file(0, {bytes({0, 0xff, 1, 0xff, 0xff, 0xff, 0x7f})}), "cut short"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { load(fault.first); }, testing::ThrowsMessage<MarloException>(HasSubstr(fault.second)));
  }
  EXPECT_EQ(manager.scores.get(), before);
}

}  // namespace
