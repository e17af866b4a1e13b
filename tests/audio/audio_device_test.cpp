/*
 * Tests the audio device functions without hardware, through a DiskSoundCard that records output
 * to a file and feeds input from another. The card comes first in each test, since it sets the
 * environment that applies to devices opened later. Recordings are read after the device is
 * closed, when they are complete.
 */
#include "audio/audio_device.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/audio/disk_sound_card.h"

namespace {

TEST(AudioDevice, RefusesOddRates) {
  const test::DiskSoundCard card;
  EXPECT_EQ(android_OpenAudioDevice(12000, 0, 2, 1024), nullptr);
  // Closing what a refused opening returned must do no harm.
  android_CloseAudioDevice(nullptr);
}

TEST(AudioDevice, ClampsWhatIsTooLoudAndCountsTheTime) {
  const test::DiskSoundCard card;
  void* device = android_OpenAudioDevice(22050, 0, 2, 1024);
  ASSERT_NE(device, nullptr);
  std::vector<float> block(3000);
  for (size_t i = 0; i < block.size(); ++i) block[i] = i % 2 == 0 ? 1.5f : -1.5f;
  for (int write = 0; write < 3; ++write) EXPECT_EQ(android_AudioOut(device, block.data(), 3000), 3000);
  EXPECT_EQ(android_AudioIn(device, block.data(), 10), 0);
  // Three writes of 3000 samples make 9000, and 22050 stereo frames take 44100 samples a second.
  EXPECT_DOUBLE_EQ(android_GetTimestamp(device), 9000 / 44100.0);
  android_CloseAudioDevice(device);

  // Wrapped round, 1.5 would come out as -0.5.
  const std::vector<float> played = card.recording();
  int clampedFrames = 0;
  for (size_t i = 0; i + 1 < played.size(); i += 2)
    clampedFrames += played[i] > 0.99f && played[i + 1] < -0.99f;
  // 9000 samples are 4500 frames, so up to 499 may be missing.
  EXPECT_GT(clampedFrames, 4000);
}

TEST(AudioDevice, ReadsSilenceFirstAndThenTheInput) {
  // Every sample is 0x2020, just over a quarter of full scale.
  const test::DiskSoundCard card(std::string(8'000'000, '\x20'));
  void* device = android_OpenAudioDevice(8000, 1, 0, 400);
  ASSERT_NE(device, nullptr);
  // Filled with ones, so that the zeros expected below must come from the read.
  std::vector<float> samples(1200, 1);
  EXPECT_EQ(android_AudioIn(device, samples.data(), 1200), 1200);
  EXPECT_EQ(android_AudioOut(device, samples.data(), 10), 0);
  EXPECT_DOUBLE_EQ(android_GetTimestamp(device), 0.15);
  android_CloseAudioDevice(device);

  EXPECT_EQ(std::count(samples.begin(), samples.begin() + 400, 0.0f), 400);
  // 0x2020 is 8224, and 8224 / 32768 is 0.251. Samples 700 and 1100 lie in the second and third
  // blocks of 400, after the silent first one.
  EXPECT_NEAR(samples[700], 0.251, 0.01);
  EXPECT_NEAR(samples[1100], 0.251, 0.01);
}

TEST(AudioDevice, NeverWaitsOnceInterrupted) {
  const test::DiskSoundCard card;
  void* device = android_OpenAudioDevice(8000, 0, 1, 1024);
  ASSERT_NE(device, nullptr);
  android_InterruptAudioDevice(device);
  // Twenty minutes of sound: far beyond the test's time limit, had it to be played.
  const std::vector<float> minute(8000 * 60, 0.5f);
  for (int write = 0; write < 20; ++write) android_AudioOut(device, minute.data(), 8000 * 60);
  android_CloseAudioDevice(device);
  // This also holds for an empty recording.
  EXPECT_THAT(card.recording(), testing::Each(0.0f));
}

}  // namespace
