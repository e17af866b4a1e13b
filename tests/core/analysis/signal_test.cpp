/*
 * Checks how a stream of samples becomes windows and how the settings shape them. The params
 * setters derive window and transform sizes, hear pushes samples through process_from_float, and
 * completed windows show up in host.windowTimes, in an observer or in the features. Calibration is
 * a sequence: choose what to learn, hear it, call calibrate, then return to kAnalyse. The last
 * test changes the settings while samples and expected notes are still pending.
 */
#include "core/analysis/signal.h"

#include <cmath>
#include <limits>

#include "core/analysis/callback.h"
#include "core/analysis/features.h"
#include "core/analysis/learning.h"
#include "core/analysis/params.h"
#include "tests/core/analysis/listening.h"

namespace marlo {
namespace {

using test::host;
using testing::ElementsAre;
using Signal = test::Listening;

TEST_F(Signal, SizesFollowTheSettings) {
  EXPECT_EQ(params::fftbuffersize, 65536u);
  EXPECT_EQ(params::max_freq_error, 0.1220703125f);
  EXPECT_EQ(params::lowbound, 262u);

  params::setUpForListening(0.5f);
  // The transform is the smallest power of two whose bins are no wider than asked: 8000 / 16384 =
  // 0.488 Hz, while 8192 would give 0.977 Hz.
  EXPECT_EQ(params::fftbuffersize, 16384u);
  EXPECT_EQ(params::max_freq_error, 0.48828125f);
  EXPECT_EQ(params::window_size, 800u);

  params::setRate(22);
  EXPECT_EQ(params::rate, 22050u);
  EXPECT_EQ(params::window_size, 2205u);
  EXPECT_EQ(params::shift_size, 2205u);
  EXPECT_EQ(params::fftbuffersize, 65536u);
  EXPECT_EQ(params::lowbound, 30u);
}

TEST_F(Signal, CutsTheStreamIntoWindowsAndTellsHookAndObserver) {
  struct Observer : callback::CallBackObserver {
    void timer_callback(int ms) override { times.push_back(ms); }
    std::vector<int> times;
  } observer;
  callback::addObserver(&observer);
  callback::removeObserver(&observer);
  params::setWindowMsSize(10);
  params::setShiftMsSize(7);

  // At 8000 Hz a window of 10 ms has 80 samples, so 200 samples make two windows and leave 40. The
  // reported times advance by the shift of 7 ms. The peak is the energy of a whole window, sqrt(80
  // * 0.25), not a single sample.
  hear(test::Sound(200, 0.5f));
  EXPECT_THAT(host.windowTimes, ElementsAre(0, 7));
  EXPECT_EQ(params::window_sample.size(), 40u);
  EXPECT_FLOAT_EQ(signal::max_peak, std::sqrt(20.0f));
  hear(test::Sound(40));
  EXPECT_THAT(observer.times, ElementsAre(0, 7, 14));
}

TEST_F(Signal, CalibrationLearnsEnergiesAndTakesTheHumOut) {
  params::setUpForListening(0.5f);
  const test::Sound hum = test::sine(100);
  // A sine of amplitude 0.5 has a mean square of 1/8, so 800 samples give sqrt(100) = 10, and the
  // threshold below becomes 9.5.
  const float humEnergy = std::sqrt(test::kWindowSamples / 8.0f);
  signal::setCalibration(signal::kLearnNoise);
  hear(hum);
  hear(hum);
  signal::setCalibration(signal::kLearnLowNotes);
  hear(test::Sound(test::kWindowSamples, 1));
  // The silent window halves the average of the low notes, while the high notes are learnt from
  // the loud window alone.
  hear(test::silence(1));
  signal::setCalibration(signal::kLearnHighNotes);
  hear(test::Sound(test::kWindowSamples, 1));
  params::calibrate();
  EXPECT_FLOAT_EQ(params::energy_low, params::energy_high / 2);
  EXPECT_FLOAT_EQ(params::levelThreshold, 0.95f * humEnergy);
  EXPECT_THAT(host.readings, testing::IsEmpty());

  signal::setCalibration(signal::kAnalyse);
  hear(hum);
  // The learnt spectrum is taken out, but the level is still that of the samples: 10 exceeds 9.5,
  // so get_vad gives 1.
  EXPECT_NEAR(features::get_spectrum_energy(), 0, 1e-9);
  EXPECT_EQ(features::get_vad(), 1);

  // Its bins would stand for other frequencies now.
  params::setMaxFreqError(1);
  EXPECT_TRUE(params::noise.empty());
}

TEST_F(Signal, NoSettingsOverrunABufferOrStopTheWindows) {
  constexpr unsigned kHuge = std::numeric_limits<unsigned>::max();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    unsigned rate, windowMs;
    float binHertz;
    unsigned low, high;
  };
  const Case cases[] = {{44, 100, 500, 10, 90'000}, {8, 0, 1e30f, 0, kHuge},  {1, 100, 0.01f, 0, 1},
                        {0, 20, 0, 500, 100},       {96'000, 50, kNaN, 0, 0}, {kHuge, 0, 1e7f, 0, kHuge}};
  for (const Case& settings : cases) {
    learning::enable([](int, bool, int, int) {});
    signal::setCalibration(signal::kLearnNoise);
    // One full window and 700 samples over. These must not count towards the window heard under
    // the new settings, where exactly one is expected.
    hear(test::Sound(params::window_size + 700, 1));
    signal::setCalibration(signal::kAnalyse);
    // 255 and the 0 below lie off the piano and must not reach beyond a table of keys.
    learning::feed_note(0, 255);
    learning::feed_chord(0, std::vector<unsigned char>{0, 21, 255});
    params::setWindowMsSize(settings.windowMs);
    params::setMaxFreqError(settings.binHertz);
    params::setRate(settings.rate);
    params::setFrequencyRange(settings.low, settings.high);

    host.windowTimes.clear();
    test::Sound window = test::sine(440, static_cast<int>(params::window_size));
    window.back() = kNaN;
    hear(window);
    EXPECT_EQ(host.windowTimes.size(), 1u) << settings.rate;
    EXPECT_EQ(features::get_hps_three().size(), params::fftbuffersize / 2);
    // The sum is finite only if both values are, in spite of the NaN among the samples.
    EXPECT_TRUE(std::isfinite(features::get_purity() + features::get_fondamental()));
    params::constructor();
  }
}

}  // namespace
}  // namespace marlo
