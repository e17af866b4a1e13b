/*
 * Plays and records sound through the OpenSL objects with no hardware: SDL's disk driver writes
 * what would be heard to one file and reads what is spoken from another. Sound::play() feeds a
 * player buffer by buffer, with Progress carrying each completion from the sound thread to the
 * test, and recorded() reads the output back for the checks. The environment selects the driver,
 * so it has to be set before an engine is created.
 */
#include "platform/opensl/audio_objects.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <numbers>
#include <numeric>

#include "core/base/files.h"
#include "platform/engine/services/music.h"
#include "platform/opensl/sound_card.h"
#include "tests/support/engine/device_log.h"
#include "tests/support/temp_folder.h"

namespace opensl {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr double kAmplitude = 10000;

/// Counts finished buffers from the sound thread.
class Progress {
 public:
  // The returned function keeps a pointer to this object, so a Progress must outlive the player or
  // recorder that calls it. The tests declare it first, so it is destroyed last.
  std::function<void()> callback() {
    return [this] {
      const std::lock_guard lock(mutex_);
      ++done_;
      changed_.notify_one();
    };
  }

  // The count runs from the start, so a buffer that finishes before this call is not missed.
  void await(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return done_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int done_ = 0;
};

std::string bytesOf(const Samples& samples) {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

/// One second of 440 Hz in the first channel.
Samples tone(int rate, int channels) {
  Samples samples(rate * channels);
  for (int i = 0; i < rate; ++i) {
    samples[i * channels] =
        static_cast<std::int16_t>(kAmplitude * std::sin(2 * std::numbers::pi * 440 * i / rate));
  }
  return samples;
}

class Sound : public testing::Test {
 protected:
  Sound() {
    // Set again for every test, because one of them switches to another driver.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder / "in.raw").c_str(), 1);
  }

  /// Plays in 25 buffers and a silent one. Each is lent only when the one before is done, as the game does.
  static void play(Samples samples, int rate, int channels) {
    // Dividing by the channels first keeps whole frames in a buffer: 44100 stereo samples give 882
    // frames, or 1764 samples. The resize then adds the 26th buffer as zeros.
    const std::size_t length = samples.size() / channels / 25 * channels;
    samples.resize(length * 26);
    Progress progress;
    const auto player = Engine::create()->createOutputMix()->createPlayer({channels, rate * 1000u}, 2);
    player->start(progress.callback());
    for (int buffer = 0; buffer < 26; ++buffer) {
      ASSERT_TRUE(player->enqueue(std::span(samples).subspan(buffer * length, length)));
      progress.await(buffer + 1);
    }
  }

  /// One channel of what the device played.
  std::vector<double> recorded(int channel) const {
    const std::string bytes = read_whole_file(folder / "out.raw");
    Samples both(bytes.size() / sizeof(std::int16_t));
    std::memcpy(both.data(), bytes.data(), bytes.size());
    std::vector<double> one;
    // The output file interleaves two channels, whatever the player was given.
    for (std::size_t i = channel; i < both.size(); i += 2) one.push_back(both[i]);
    return one;
  }

  test::TempFolder folder;
};

TEST_F(Sound, AToneComesOutAtItsPitchWithoutGaps) {
  for (const auto& [rate, channels] : {std::pair(22050, 2), {8000, 1}, {96000, 2}}) {
    SCOPED_TRACE(rate);
    play(tone(rate, channels), rate, channels);
    const std::vector<double> left = recorded(0);
    const auto isLoud = [](double sample) { return std::abs(sample) > kAmplitude / 2; };
    const auto first = std::find_if(left.begin(), left.end(), isLoud);
    const auto last = std::find_if(left.rbegin(), left.rend(), isLoud).base();
    // A sine passes half its height a twelfth of a period from either end, about 9 of 109 frames,
    // so the loud stretch is some 18 frames short of one second.
    ASSERT_NEAR(static_cast<double>(last - first), SoundCard::kSampleRate, 30);

    // Only an unbroken sine of this very pitch repeats itself after 11 periods, which are 1200 frames.
    double worst = 0;
    for (auto at = first + 100; at + 1300 < last; ++at) worst = std::max(worst, std::abs(at[0] - at[1200]));
    EXPECT_LT(worst, kAmplitude / 100);
    // Counts the steps from below zero to zero or above. The first loud sample comes after the
    // first rise, so 439 are expected, which the tolerance of 1 admits.
    const auto rises = std::inner_product(first, last - 1, first + 1, 0, std::plus(),
                                          [](double a, double b) { return a < 0 && b >= 0; });
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_NEAR(*std::max_element(first, last), kAmplitude, kAmplitude / 50);
    // A mono player is heard alike on both sides, while the second channel of a stereo tone was
    // left at zero.
    EXPECT_EQ(recorded(1), channels == 1 ? left : std::vector<double>(left.size()));
  }
}

TEST_F(Sound, ThePlayerIsMixedWithTheLoopingMusicAndSaturates) {
  // A tenth of a second of one level, as 16-bit mono at 48,000 Hz.
  const std::string header(
      "RIFF\xA4\x25\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x80\xBB\0\0\0\x77\1\0\2\0\x10\0data\x80\x25\0\0", 44);
  // The length of the header is given because it contains zero bytes, which would end a plain C
  // string.
  save_whole_file(folder / "music.wav", header + bytesOf(Samples(4800, 8000)));
  {
    const engine::Files files(folder.path(), folder.path());
    engine::Music music(files);
    music.playLooping("music.wav");
    music.setVolume(0.25);
    // The music adds 8000 * 0.25 = 2000. The first 12000 frames thus come to 2500, and the rest to
    // 34000, which must be held at 32767 and not wrap round.
    Samples steps(12000, 500);
    steps.resize(24000, 32000);
    play(steps, 48000, 1);
  }
  const std::vector<double> left = recorded(0);
  EXPECT_GT(std::count(left.begin(), left.end(), 2500), 11000);
  EXPECT_GT(std::count(left.begin(), left.end(), 32767), 11000);
}

TEST_F(Sound, ARecorderFillsItsBuffersInOrder) {
  Samples spoken(600);
  // The values differ from one another, so a lost, repeated or swapped buffer shows up in the
  // comparison.
  std::iota(spoken.begin(), spoken.end(), 1);
  save_whole_file(folder / "in.raw", bytesOf(spoken));
  Samples heard(600);
  Progress progress;
  const auto recorder = Engine::create()->createRecorder({1, 22'050'000}, 2);
  recorder->enqueue(std::span(heard).first(300));
  recorder->enqueue(std::span(heard).last(300));
  recorder->start(progress.callback());
  progress.await(2);
  EXPECT_EQ(heard, spoken);
}

TEST_F(Sound, WhatCannotBePlayedIsRefused) {
  const auto mix = Engine::create()->createOutputMix();
  EXPECT_EQ(mix->createPlayer({3, 22'050'000}, 2), nullptr);
  EXPECT_EQ(mix->createPlayer({2, 22'050}, 2), nullptr);
  Samples samples(4);
  // With room for one buffer and no start, the first accepted buffer stays queued and the next is
  // refused. Three samples are refused too, as they are not whole stereo frames.
  const auto player = mix->createPlayer({2, 22'050'000}, 1);
  EXPECT_FALSE(player->enqueue({}));
  EXPECT_FALSE(player->enqueue(std::span(samples).first(3)));
  EXPECT_TRUE(player->enqueue(samples));
  EXPECT_FALSE(player->enqueue(samples));
}

TEST_F(Sound, AMissingSoundCardIsSaidOnce) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  const test::DeviceLog log;
  EXPECT_EQ(Engine::create(), nullptr);
  const engine::Files files(folder.path(), folder.path());
  engine::Music music(files);
  music.playLooping("music.wav");
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(Engine::create(), nullptr);
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("no sound card")));
}

}  // namespace
}  // namespace opensl
