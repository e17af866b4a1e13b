/*
 * Checks the tuner through a player: readingsOf sends a sound to processSignal and returns what
 * tuner_callback has put into host.readings meanwhile. Synthesized notes must get the right name,
 * sines the right cents, and silence, hum and noise no reading at all. The remaining tests cover
 * what the tuner shares with the rest, namely the sample buffer, the transform size set for the
 * note matcher, and its list of target pitches.
 */
#include "core/analysis/tuner.h"

#include <random>

#include "core/analysis/misc.h"
#include "core/analysis/params.h"
#include "tests/core/analysis/listening.h"
#include "tests/support/playback/recording_manager.h"

namespace marlo {
namespace {

using test::host;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kE2 = 40;
constexpr int kE5 = 76;

struct Tuner : test::Listening {
  Tuner() { manager.set_tuner_active(true); }

  std::vector<test::Host::Reading> readingsOf(const test::Sound& sound) {
    manager.processSignal(sound.data(), static_cast<int>(sound.size()));
    // Emptying the list keeps the readings of one sound out of the next call's result.
    return std::exchange(host.readings, {});
  }

  test::RecordingManager manager{{}};
};

TEST_F(Tuner, NamesEveryNoteOfTheSynthesizerFromE2ToE5) {
  for (const int program : {test::kPianoProgram, test::kNylonGuitarProgram, test::kSteelGuitarProgram}) {
    for (int key = kE2; key <= kE5; ++key) {
      // The attack may have no clear pitch, but no window may name another note.
      EXPECT_THAT(readingsOf(test::synthesized({key}, program, 5)),
                  AllOf(SizeIs(Ge(3)), Each(Field(&test::Host::Reading::note, misc::midi_to_note(key)))))
          << "program " << program << ", key " << key;
    }
  }
}

TEST_F(Tuner, MeasuresSinesToWithinThreeCents) {
  for (int key = kE2; key <= kE5; ++key) {
    for (const double cents : {-40, 0, 17}) {
      // 17 cents above key 57 is hertzOf(57.17). At -40 the pitch is near the border at -50, where
      // the next lower name would begin.
      const auto readings = readingsOf(test::sine(test::hertzOf(key + cents / 100)));
      ASSERT_THAT(readings, SizeIs(1)) << key;
      EXPECT_EQ(readings[0].note, misc::midi_to_note(key));
      EXPECT_NEAR(readings[0].cents, cents, 3) << key;
    }
  }
}

TEST_F(Tuner, HearsNothingOfWhatLayInTheBufferBefore) {
  params::setWindowMsSize(200);
  // Fills a window of twice the later length, so that old samples lie behind the 800 that the next
  // window writes.
  readingsOf(test::sine(311, 2 * test::kWindowSamples));
  params::setWindowMsSize(100);
  EXPECT_THAT(readingsOf(test::sine(440)), ElementsAre(Field(&test::Host::Reading::note, "A4")));
  EXPECT_THAT(readingsOf(test::silence(1)), IsEmpty());
  EXPECT_THAT(log.lines().back(), HasSubstr("PITCH:-1 "));
  EXPECT_THAT(log.lines(), Each(testing::Not(HasSubstr("nan"))));
}

TEST_F(Tuner, ReportsNeitherHumNorNoise) {
  // The fixed seed makes the noise the same on every run; its samples range from -1 to 1.
  std::minstd_rand random(1);
  test::Sound noise = test::silence(10);
  for (float& sample : noise) sample = static_cast<float>(random() % 2001) / 1000 - 1;
  EXPECT_THAT(readingsOf(noise), IsEmpty());
  EXPECT_THAT(readingsOf(test::sine(60)), IsEmpty());
}

TEST_F(Tuner, LeavesTheAnalysisToTheNoteMatcherAndListensEvenWhenOff) {
  EXPECT_EQ(params::fftbuffersize, 65536u);
  manager.heroModeLearning();
  // The note matcher has set the finer windows for itself, and switching the tuner on must not
  // bring back the larger transform.
  manager.set_tuner_active(true);
  EXPECT_EQ(params::fftbuffersize, 16384u);
  manager.set_tuner_active(false);
  EXPECT_FALSE(tuner::is_enabled());
  EXPECT_THAT(readingsOf(test::sine(440)), SizeIs(1));
}

TEST_F(Tuner, KeepsNineTargetPitches) {
  const int pitches[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  tuner::set_tuning(pitches, 10);
  tuner::add_tuning(11);
  // The tenth pitch is dropped, and so is the one added to the full list, which leaves 9 at the
  // end.
  EXPECT_EQ(tuner::ntuning, 9);
  EXPECT_EQ(tuner::tuning.back(), 9);
}

}  // namespace
}  // namespace marlo
