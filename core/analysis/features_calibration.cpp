/*
 * Learns an average noise spectrum and three average energies from successive windows, and
 * subtracts that noise from a spectrum. The means and their window counts live in params, so
 * features::reset does not touch them.
 */
#include <algorithm>

#include "core/analysis/features.h"
#include "core/analysis/params.h"

namespace marlo::features {
namespace {

void addToMean(float& mean, int countBefore, float value) {
  const auto count = static_cast<float>(countBefore);
  // A mean of 2 over 3 windows and a new value of 6 give (3 * 2 + 6) / 4 = 3.
  mean = (count * mean + value) / (count + 1);
}

float learnEnergy(float& mean, int& windows) {
  addToMean(mean, windows++, get_energy());
  return get_energy();
}

}  // namespace

float noise_learning() {
  const lvector<float>& spectrum = get_spectrum();
  if (params::noise.size() != spectrum.size()) params::noise.assignZeros(spectrum.size());
  for (unsigned bin = 0; bin < spectrum.size(); ++bin) {
    addToMean(params::noise[bin], params::total_noise, spectrum[bin]);
  }
  // Must follow the loop: it raises total_noise, which the loop uses as the count of earlier
  // windows.
  return learnEnergy(params::energy_noise, params::total_noise);
}

float is_low_note() { return learnEnergy(params::energy_low, params::total_low); }

float is_high_note() { return learnEnergy(params::energy_high, params::total_high); }

// Changes the kept spectrum in place, so measures already derived from it in this window keep
// their old values.
void noise_reduction() {
  if (params::noise.empty()) return;
  lvector<float>& spectrum = get_spectrum();
  for (unsigned bin = 0; bin < std::min(spectrum.size(), params::noise.size()); ++bin) {
    spectrum[bin] = std::max(0.0f, spectrum[bin] - params::noise[bin]);
  }
}

}  // namespace marlo::features
