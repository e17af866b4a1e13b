/*
 * Gathers incoming samples in params::window_sample and handles the window as soon as it is full.
 * The calibration step decides whether the window is searched for notes or goes to calibration.
 * After that the timer callback runs, the window is emptied and the clock moves on. An unfinished
 * window waits for the next call, so the host's blocks need not match the window size.
 */
#include "core/analysis/signal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/analysis/callback.h"
#include "core/analysis/features.h"
#include "core/analysis/learning.h"
#include "core/analysis/params.h"
#include "core/analysis/tuner.h"
#include "core/base/numbers.h"

namespace marlo::signal {
namespace {

bool isSetUp = false;

void analyseWindow() {
  features::reset();
  max_peak = std::max(max_peak, features::get_energy());
  switch (calibrationStep) {
    case kAnalyse:
      features::noise_reduction();
      tuner::process();
      learning::process();
      break;
    case kLearnNoise:
      features::noise_learning();
      break;
    case kLearnLowNotes:
      features::is_low_note();
      break;
    case kLearnHighNotes:
      features::is_high_note();
      break;
  }
  callback::my_timer_callback(g_time);
  // The whole window goes, so windows do not overlap even when the shift is shorter: the shift
  // moves only the clock.
  params::flush_window();
  g_time = truncated(static_cast<double>(g_time) + params::shift_ms_size);
}

}  // namespace

void constructor() {
  // Later calls leave the settings and the learnt energies as they are.
  if (!std::exchange(isSetUp, true)) {
    params::constructor();
    features::constructor();
  }
  max_peak = 0;
  calibrationStep = kAnalyse;
}

void reset_time() { g_time = 0; }

void setCalibration(unsigned step) { calibrationStep = step; }

void process_from_float(const float* samples, int count) {
  if (!samples || params::window_size == 0) return;
  for (int index = 0; index < count; ++index) {
    // A single NaN would stay in the calibration for good.
    params::window_sample.push_back(std::isfinite(samples[index]) ? samples[index] : 0);
    if (params::window_sample.size() >= params::window_size) analyseWindow();
  }
}

void process_from_pointer(long address, int count) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the host has no other way to name its buffer.
  process_from_float(reinterpret_cast<const float*>(address), count);
}

}  // namespace marlo::signal
