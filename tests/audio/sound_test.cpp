/*
 * Tests the sound path by measuring what is heard: pitch, loudness and starting time. Samples come
 * from a disk recording of the live driver, from an offline rendering or straight from a
 * Synthesizer, and Sound does the measuring. The live tests share one driver in the process, so
 * they follow its start through DriverLog and depend on the order of starts and stops.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <span>
#include <thread>

#include "audio/offline_render.h"
#include "audio/soundfont_driver.h"
#include "audio/synthesizer.h"
#include "core/base/error.h"
#include "platform/log/log.h"
#include "platform/opensl/sound_card.h"
#include "tests/audio/disk_sound_card.h"
#include "tests/support/log_capture.h"
#include "tests/support/playback/recording_manager.h"

namespace marlo {
namespace {

const std::string kSoundFont = std::string(SOUNDFONT_FOLDER "/") + kSoundFontFileName;
constexpr int kPiano = 0;
constexpr int kXylophone = 13;
constexpr int kClarinet = 71;
constexpr int kFlute = 73;

/// Interleaved stereo samples.
struct Sound {
  // Only a view: the vector behind it must outlive the Sound and its parts.
  std::span<const float> samples;
  double rate;

  Sound part(double fromSeconds, double seconds) const {
    // Rounds to whole frames before doubling, so a part begins on a left sample: half a second at
    // 44100 is 22050 frames, 44100 samples. The stretch must lie inside the sound.
    const auto count = [&](double time) { return 2 * static_cast<size_t>(time * rate); };
    return {samples.subspan(count(fromSeconds), count(seconds)), rate};
  }

  // When nothing is heard this is the whole length, which notesOf takes as the sign of silence.
  double firstHeardSeconds() const {
    const auto heard =
        std::find_if(samples.begin(), samples.end(), [](float sample) { return sample > 0.002f; });
    return static_cast<double>(heard - samples.begin()) / 2 / rate;
  }

  /// The amplitude at a MIDI pitch.
  double level(double pitch) const {
    // The wave's turn in radians per frame. Pitch 69 is 440 Hz, and 12 more doubles it.
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12) / rate;
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); i += 2) sum += std::polar(1.0, turn * i / 2) * double{samples[i]};
    // Correlates the left channel with a wave of that pitch. A sine of amplitude A over N frames
    // sums to about A * N / 2; the span holds 2N samples, so the factor 4 / 2N gives back A.
    return std::abs(sum) * 4 / samples.size();
  }

  int strongestPitch() const {
    std::vector<double> levels;
    for (int pitch = 48; pitch <= 96; ++pitch) levels.push_back(level(pitch));
    // Only pitches 48 to 96 compete, so index 21 means 69.
    return 48 + static_cast<int>(std::max_element(levels.begin(), levels.end()) - levels.begin());
  }
};

/// Counts the driver's log lines that begin with a text.
class DriverLog {
 public:
  // The sink holds this object's address until the destructor puts the previous sink back. Sinks
  // must therefore be undone in the reverse order of their setting.
  explicit DriverLog(std::string start)
      : previous_(logging::setSink([this, start](logging::Priority, std::string_view, std::string_view line) {
          count_ += line.starts_with(start);
        })) {}
  ~DriverLog() { logging::setSink(previous_); }

  // Waits for the total since construction, not for that many new lines, and has no time limit of
  // its own.
  void waitFor(int count) const {
    while (count_ < count) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  // Atomic, because the driver logs from its own thread. Declared before previous_, so that it is
  // ready when the sink is installed.
  std::atomic<int> count_ = 0;
  logging::Sink previous_;
};

// Must match the start of the driver's line exactly, or waitFor never returns.
const char kLoopStarted[] = "marlo Info android device";

std::unique_ptr<AbstractScoreManager> soundingManager(const std::vector<test::Track>& tracks) {
  auto manager =
      std::make_unique<AbstractScoreManager>(false, SoundOutput{&soundFontDriver(), SOUNDFONT_FOLDER});
  manager->add(test::songOfTracks(tracks));
  manager->player->synth->initMidiSynth();
  return manager;
}

/// A busy machine leaves holes in a recording. Closing them keeps the fading tails between the notes.
std::vector<float> withoutHoles(const std::vector<float>& recording) {
  std::vector<float> samples;
  for (size_t i = 0; i + 1 < recording.size(); i += 2) {
    // Only frames of exact zeros are dropped; a fading tail is still slightly off zero. The zeros
    // added at the end restore the length and give notesOf its closing silence.
    if (recording[i] != 0 || recording[i + 1] != 0)
      samples.insert(samples.end(), {recording[i], recording[i + 1]});
  }
  samples.resize(recording.size());
  return samples;
}

/// The stretches of sound between silences.
std::vector<Sound> notesOf(const Sound& sound) {
  constexpr double kSlice = 0.05;
  std::vector<Sound> notes;
  bool silent = true;
  // The last second is left out, so that a note found late in a slice still has its 0.6 seconds
  // inside the sound.
  for (double time = 0; (time + 1) * sound.rate * 2 < sound.samples.size(); time += kSlice) {
    const Sound slice = sound.part(time, kSlice);
    // A slice is silent when nothing is heard in it; the 0.99 allows for rounding to whole frames.
    // A note begins where a sounding slice follows a silent one.
    const bool wasSilent = std::exchange(silent, slice.firstHeardSeconds() >= kSlice * 0.99);
    if (wasSilent && !silent) notes.push_back(sound.part(time + slice.firstHeardSeconds(), 0.6));
  }
  return notes;
}

TEST(Sound, EachPartIsHeardOnItsOwnProgramWhenTheLastSoundsFirst) {
  const test::DiskSoundCard card;
  const test::LogCapture quiet;
  const DriverLog started(kLoopStarted);
  auto manager =
      soundingManager({{"r1 a'4 r2.", kFlute}, {"r1 r1 c''4 r2. r1", kXylophone}, {"d'4", kClarinet}});
  started.waitFor(1);
  manager->play();
  manager->player->frameTimeMs = 1000;
  while (manager->player->scoreTimeMs() < 1900) manager->player->frameStep();
  // After most of the lead-in the song never runs ahead of the recording, however slowly that is made.
  manager->player->frameTimeMs = 50;
  while (manager->player->scoreTimeMs() < 8500) {
    // A twentieth of a second of frames equals the 50 ms of one step, so the song waits for the
    // recording to grow by as much as it advances.
    const double frames = card.framesPlayed() + opensl::SoundCard::kSampleRate / 20;
    while (card.framesPlayed() < frames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    manager->player->frameStep();
  }
  // Closes the device, which completes the recording read next.
  manager.reset();

  const std::vector<float> recording = withoutHoles(card.recording());
  const std::vector<Sound> notes = notesOf({recording, opensl::SoundCard::kSampleRate});
  ASSERT_EQ(notes.size(), 3u);
  const auto overtone = [](const Sound& note, int pitch, double semitones) {
    return note.part(0.1, 0.1).level(pitch + semitones) / note.part(0.1, 0.1).level(pitch);
  };
  // Compares the level a quarter of a second into the note with the level just after its start.
  const auto sustain = [](const Sound& note, int pitch) {
    return note.part(0.25, 0.05).level(pitch) / note.part(0.02, 0.05).level(pitch);
  };
  // The notes come in order of sounding: the third part's d' is 62, the first part's a' is 69 and
  // the second part's c'' is 72.
  EXPECT_EQ(notes[0].strongestPitch(), 62);
  EXPECT_EQ(notes[1].strongestPitch(), 69);
  EXPECT_EQ(notes[2].strongestPitch(), 72);
  // A clarinet lacks the octave and is rich in the twelfth, a flute has the octave, a xylophone dies away.
  EXPECT_LT(overtone(notes[0], 62, 12), 0.1);
  // 19 semitones are almost exactly three times the frequency, the third harmonic.
  EXPECT_GT(overtone(notes[0], 62, 19), 0.3);
  EXPECT_GT(overtone(notes[1], 69, 12), 0.2);
  EXPECT_GT(sustain(notes[1], 69), 0.7);
  EXPECT_LT(sustain(notes[2], 72), 0.4);
}

// Plays one note with no driver or thread involved, so that two results can be compared sample for
// sample.
std::vector<float> middleC(int track, int channel, const std::vector<int>& programs) {
  const auto synthesizer =
      Synthesizer::create(kSynthSampleRate, static_cast<int>(programs.size()), kSynthGain);
  EXPECT_TRUE(synthesizer->loadSoundFont(kSoundFont));
  synthesizer->setPrograms(programs);
  synthesizer->noteOn(track, channel, 60, 127);
  std::vector<float> samples(4096);
  synthesizer->render(samples);
  return samples;
}

TEST(Sound, AnyTrackSoundsLikeTheFirst) {
  const std::vector<float> flute = middleC(0, 0, {kFlute});
  // If flute and piano sounded alike, the comparisons below would prove nothing.
  ASSERT_NE(flute, middleC(0, 0, {kPiano}));
  for (int track : {8, 9, 14, 15, 16, 25, 126, 127, 300}) {
    std::vector<int> programs(static_cast<size_t>(track) + 1, kPiano);
    // Only the last track is a flute, so a note that went to another track's program would sound
    // as a piano.
    programs.back() = kFlute;
    EXPECT_TRUE(middleC(track, 0, programs) == flute) << track;
  }
  EXPECT_TRUE(middleC(1, kPercussionChannel, {kFlute, 128}) == middleC(0, kPercussionChannel, {128}));
}

TEST(Sound, RendersASongOffline) {
  test::RecordingManager manager({{"a'4", kFlute}, {"r1 a'4", 128}});
  manager.changeTempo(240);
  const std::vector<float> samples = renderSong(*manager.player, kSoundFont);
  const Sound sound{samples, kSynthSampleRate};
  // At tempo 240 a bar lasts one second. The first note is heard at 1.5 seconds, and the one
  // behind a bar's rest at 2.5.
  EXPECT_NEAR(sound.firstHeardSeconds(), 1.5, 0.04);
  EXPECT_NEAR(samples.size() / 2.0 / kSynthSampleRate, 4.5, 0.02);
  EXPECT_EQ(sound.part(1.55, 0.2).strongestPitch(), 69);
  EXPECT_LT(sound.part(2.5, 0.2).firstHeardSeconds(), 0.05);
  EXPECT_NE(sound.part(2.5, 0.2).strongestPitch(), 69);

  manager.loop = true;
  // A looping song has no end, so the limit of 5 seconds ends the rendering.
  EXPECT_NEAR(renderSong(*manager.player, kSoundFont, 5).size() / 2.0 / kSynthSampleRate, 5, 0.02);
  EXPECT_THROW(renderSong(*manager.player, kSoundFont + ".missing"), MarloException);
}

size_t threadCount() {
  // Linux keeps one entry here for each thread of the process.
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

TEST(SynthThread, QuickStartsAndStopsLeaveNoThreadBehind) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const test::LogCapture quiet;
  const auto playBriefly = [](int round) {
    const DriverLog started(kLoopStarted);
    const auto manager = soundingManager({{"c'16 d' e' f'", kFlute}, {"c,16 d, c, d,", 128}});
    // The stop falls before the thread runs, while it loads, and while it renders.
    if (round % 4 == 0) started.waitFor(1);
    manager->loop = true;
    manager->player->frameTimeMs = 400;
    manager->play();
    for (int frame = 0; frame < 40; ++frame) {
      manager->player->frameStep();
      // Rounds with remainder 0 and 1 spend at least 12 ms over the 40 frames; the others race to
      // the stop.
      if (round % 4 < 2) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  };
  // Libraries start threads of their own on first use.
  playBriefly(0);
  const size_t before = threadCount();
  for (int round = 1; round <= 200; ++round) playBriefly(round);
  // A thread stays listed for a moment after it has been joined.
  for (int look = 0; look < 1000 && threadCount() > before; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LE(threadCount(), before);
}

TEST(SynthThread, TheEndOfAnEarlierSongDoesNotSilenceTheNext) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const test::LogCapture quiet;
  const DriverLog started(kLoopStarted);
  auto first = soundingManager({{"c'4"}});
  started.waitFor(1);
  auto second = soundingManager({{"c'4"}});
  started.waitFor(2);
  // The first song ends while the second plays. The driver must still answer with 0, and with -1
  // once the second has ended too.
  first.reset();
  EXPECT_EQ(change_soundfont_of_track(0, kFlute), 0);
  second.reset();
  EXPECT_EQ(change_soundfont_of_track(0, kFlute), -1);
}

TEST(Driver, RunsWithoutASoundFontUntilStoppedButNotAtAnOddRate) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const DriverLog started(kLoopStarted);
  const int programs[] = {0, 128, 40};
  stop_process();
  set_samplerate(12345);
  // Called on the test's own thread: the odd rate must make it return at once, or the test would
  // hang here. The index of program 128 is set all the same.
  start_process_programs(kSoundFont.c_str(), programs, 3, kSynthGain);
  EXPECT_EQ(trackPercu, 1);

  set_samplerate(kSynthSampleRate);
  // With a usable rate the call runs until stop_process, so it needs a thread. The notes sent to
  // it have no sound font to play and need only do no harm.
  std::thread loop([&] { start_process_programs("missing.sf2", programs, 3, kSynthGain); });
  // The count runs from the start of the test, so lines logged by the refused start are included.
  started.waitFor(2);
  noteon(0, 0, 60, 127);
  pitchbend(0, 0, 9000);
  noteoff(0, 0, 60);
  stop_process();
  loop.join();
}

}  // namespace
}  // namespace marlo
