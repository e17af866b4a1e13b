#include "core/analysis/tuner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/analysis/callback.h"
#include "core/analysis/learning.h"
#include "core/analysis/misc.h"
#include "core/analysis/params.h"
#include "core/base/log.h"
#include "core/base/text.h"

namespace marlo::tuner {
namespace {

constexpr size_t kMostSamples = 1200;
constexpr size_t kLongestFirstLobe = 399;
/// A lower maximum is no period at all.
constexpr double kWeakestMaximum = 0.5;
/// The first period this close to the best one is taken: the others are its multiples.
constexpr double kCutoff = 0.93;
/// The clarity that makes a pitch, and that which is worth showing.
constexpr double kPitchClarity = 0.95;
constexpr double kReportClarity = 0.96;
constexpr double kLowestHertz = 65;
constexpr double kHighestHertz = 4000;
constexpr double kFlatCurvature = 1e-7;
constexpr double kNoPitch = -1;

struct Period {
  double samples;
  double value;
};

bool enabled = false;
/// Reused from window to window.
std::vector<double> nsdf;
std::vector<Period> periods;

void computeNsdf(std::span<const float> samples) {
  nsdf.clear();
  for (size_t lag = 0; lag < samples.size(); ++lag) {
    double correlation = 0;
    double power = 0;
    for (size_t index = 0; index + lag < samples.size(); ++index) {
      const double early = samples[index];
      const double late = samples[index + lag];
      correlation += early * late;
      power += early * early + late * late;
    }
    nsdf.push_back(power > 0 ? 2 * correlation / power : 0);
  }
}

/// The top of the parabola through a maximum and its neighbours.
Period interpolated(size_t lag) {
  const double slope = nsdf[lag - 1] - nsdf[lag + 1];
  const double curvature = nsdf[lag - 1] + nsdf[lag + 1] - 2 * nsdf[lag];
  const auto whole = static_cast<double>(lag);
  if (std::abs(curvature) <= kFlatCurvature) return {whole, nsdf[lag]};
  return {whole + slope / (2 * curvature), nsdf[lag] - slope * slope / (8 * curvature)};
}

/// Takes the best maximum of each positive lobe but the first, and gives the highest value among them.
double findPeriods() {
  periods.clear();
  double clarity = -std::numeric_limits<double>::infinity();
  size_t lag = 1;
  while (lag < std::min(kLongestFirstLobe, nsdf.size()) && nsdf[lag] > 0) ++lag;
  for (; lag + 1 < nsdf.size(); ++lag) {
    size_t best = 0;
    for (; lag + 1 < nsdf.size() && nsdf[lag] > 0; ++lag) {
      const bool isMaximum = nsdf[lag] > nsdf[lag - 1] && nsdf[lag] >= nsdf[lag + 1];
      if (isMaximum && (best == 0 || nsdf[lag] > nsdf[best])) best = lag;
    }
    if (best == 0) continue;
    clarity = std::max(clarity, nsdf[best]);
    if (nsdf[best] > kWeakestMaximum)
      clarity = std::max(clarity, periods.emplace_back(interpolated(best)).value);
  }
  return clarity;
}

double choosePitch(double clarity) {
  if (clarity < kPitchClarity) return kNoPitch;
  // The period that gave the clarity passes, if no earlier one does.
  const auto chosen = std::find_if(periods.begin(), periods.end(),
                                   [&](const Period& period) { return period.value >= clarity * kCutoff; });
  const double hertz = params::rate / chosen->samples;
  return hertz > kLowestHertz ? hertz : kNoPitch;
}

void report(double hertz) {
  const int note = misc::freq_to_midi(hertz);
  const double cents = 100 * (misc::exactMidi(hertz) - note);
  MARLO_INFO(std::string("CALLBACK !! ") + misc::midi_to_note(note) + " " + to_string(cents));
  callback::my_tuner_callback(misc::midi_to_note(note), static_cast<float>(cents), false);
}

}  // namespace

void clear_tuning() { ntuning = 0; }

void add_tuning(int value) {
  if (static_cast<size_t>(ntuning) < tuning.size()) tuning[static_cast<size_t>(ntuning++)] = value;
}

void set_tuning(const int* values, int count) {
  clear_tuning();
  for (int index = 0; index < count; ++index) add_tuning(values[index]);
}

void enable() {
  enabled = true;
  if (!learning::is_enabled()) params::setUpForListening(0.2f);
}

void disable() { enabled = false; }

bool is_enabled() { return enabled; }

void process() { getPitch({params::window_sample.begin(), params::window_sample.end()}); }

double getPitch(std::span<const float> samples) {
  MARLO_INFO("GET PITCH");
  computeNsdf(samples.first(std::min(samples.size(), kMostSamples)));
  const double clarity = findPeriods();
  const double pitch = choosePitch(clarity);
  MARLO_INFO("PITCH:" + to_string(pitch) + " " + to_string(clarity));
  if (pitch != kNoPitch && pitch < kHighestHertz && clarity >= kReportClarity) report(pitch);
  return pitch;
}

}  // namespace marlo::tuner
