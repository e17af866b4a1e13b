/*
 * Turns the current window into a spectrum, product spectra and a mean strength for each note, and
 * derives from these the main note, its purity and, with models, a classification. Asking for a
 * late measure pulls in the earlier ones: get_purity needs get_harmo_custom_chroma, which needs
 * get_hps, which needs get_spectrum. Scalars are kept in `known`, and a vector counts as computed
 * once it is not empty. So reset must run after the window changes and before the next measure is
 * read.
 */
#include "core/analysis/features.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/analysis/hooks.h"
#include "core/analysis/misc.h"
#include "core/analysis/params.h"
#include "core/base/numbers.h"

namespace marlo::features {
namespace {

using misc::kLowestKey;
using misc::kOctave;

constexpr unsigned kFoldedCapacity = 250;
/// A model has to score above this to name a note.
constexpr double kHopelessScore = -1e22;

struct Classification {
  int note = -1;
  double score = -9'999'999;
};

struct Scalars {
  std::optional<float> energy, spectrum_energy, fondamental, purity, total_for_purity;
  std::optional<int> vad, zero_crossing, midi_note, midi_note_three;
  std::optional<Classification> gaussian;
} known;

/// Empty until they are computed.
lvector<float> spectrum, hps, hps_three, chroma, custom_chroma, harmo_custom_chroma,
    harmo_custom_chroma_three;
// Scratch space that averageBins overwrites on each call, so reset need not clear it.
lvector<unsigned> binCounts;

// Runs `compute` only while the value is empty. Computing one measure may fill others on the way,
// as get_vad fills the energy.
template <typename Value, typename Compute>
Value cached(std::optional<Value>& value, Compute compute) {
  if (!value) value = compute();
  return *value;
}

double sumOfSquares(const lvector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0,
                         [](double sum, double value) { return sum + value * value; });
}

/// 0 outside the vector.
float valueAt(const lvector<float>& values, int index) {
  return index >= 0 && static_cast<unsigned>(index) < values.size() ? values[static_cast<unsigned>(index)]
                                                                    : 0;
}

int strongest(const lvector<float>& values) {
  return misc::imax(values.begin(), static_cast<int>(values.size()));
}

int noteOfBin(unsigned bin) { return misc::freq_to_midi(static_cast<double>(bin) * params::max_freq_error); }

/// Fills an empty product with each value of `factors` times the spectrum at that harmonic of its bin.
lvector<float>& withHarmonic(lvector<float>& product, const lvector<float>& factors, unsigned harmonic) {
  // Starting at the present size makes a call on a full product do nothing. For harmonic 2, bin 50
  // is multiplied by bin 100; bins whose harmonic lies past the end become 0. The spectrum must be
  // filled before this, which both callers see to through their `factors` argument.
  for (unsigned bin = product.size(); bin < factors.size(); ++bin) {
    product.push_back(factors[bin] * valueAt(spectrum, static_cast<int>(bin * harmonic)));
  }
  return product;
}

/// Sorts the analysed bins into slots by their note, and gives each slot the mean of its bins.
template <typename SlotOfNote>
void averageBins(const lvector<float>& source, lvector<float>& means, int slots, SlotOfNote slotOfNote) {
  means.assignZeros(static_cast<unsigned>(slots));
  binCounts.assignZeros(means.size());
  // Bin 0 has no pitch.
  for (unsigned bin = std::max(1u, params::lowbound); bin < std::min(params::highbound, source.size());
       ++bin) {
    const int slot = slotOfNote(noteOfBin(bin));
    // Drops notes outside the table, such as those below kLowestKey when folding.
    if (slot < 0 || slot >= slots) continue;
    means[static_cast<unsigned>(slot)] += source[bin];
    ++binCounts[static_cast<unsigned>(slot)];
  }
  for (unsigned slot = 0; slot < means.size(); ++slot) {
    // A slot that no bin fell into stays 0 instead of being divided by 0.
    if (binCounts[slot] > 0) means[slot] /= static_cast<float>(binCounts[slot]);
  }
}

lvector<float>& folded(const lvector<float>& source, lvector<float>& destination) {
  foldSpectrumToMidiNotes(source, destination);
  return destination;
}

// Notes beyond the folded table count as 0, so callers may ask for an octave past either end.
float strengthOf(int note) { return valueAt(get_harmo_custom_chroma(), note - kLowestKey); }

// A strength of 8 out of a total of 10 gives 80.
float percentOfTotal(float strength) {
  const float total = get_total_for_purity();
  return total == 0 ? 0 : strength * 100 / total;
}

Classification classify() {
  if (!models) return {};
  const lvector<float>& bins = get_spectrum();
  // The spectrum becomes a single column, as GMM::Probability requires. The product raises
  // MarloException unless the projection has one column for each bin.
  const Matrice projected = projection * Matrice(bins.size(), 1, {bins.begin(), bins.end()});
  Classification best{.score = kHopelessScore};
  for (int key = 0; key < misc::kKeyCount; ++key) {
    const double score = models[key].Probability(projected);
    // A tie keeps the lower key. If no score exceeds kHopelessScore, the note stays -1.
    if (score > best.score) best = {kLowestKey + key, score};
  }
  return best;
}

}  // namespace

void constructor() {
  reset();
  import_models(projection, models, misc::kKeyCount);
}

void reset() {
  known = {};
  for (lvector<float>* values : {&spectrum, &hps, &hps_three, &chroma, &custom_chroma, &harmo_custom_chroma,
                                 &harmo_custom_chroma_three}) {
    values->clear();
  }
}

void reserve_vectors(unsigned fftSize) {
  reset();
  for (lvector<float>* bins : {&spectrum, &hps, &hps_three}) bins->reserve(fftSize / 2 + 1);
  for (lvector<float>* notes : {&custom_chroma, &harmo_custom_chroma, &harmo_custom_chroma_three}) {
    notes->reserve(kFoldedCapacity);
  }
  binCounts.reserve(kFoldedCapacity);
  chroma.reserve(kOctave);
}

float get_energy() {
  return cached(known.energy,
                [] { return static_cast<float>(std::sqrt(sumOfSquares(params::window_sample))); });
}

int get_vad() {
  return cached(known.vad, [] { return get_energy() >= params::levelThreshold ? 1 : 0; });
}

int get_zero_crossing() {
  return cached(known.zero_crossing, [] {
    int crossings = 0;
    float previous = 0;
    for (const float sample : params::window_sample) {
      // Exact zeros are passed over: 1, 0, -1 is one crossing, and 1, 0, 1 is none.
      if (sample == 0) continue;
      if (previous != 0 && (sample > 0) != (previous > 0)) ++crossings;
      previous = sample;
    }
    return crossings;
  });
}

float get_zero_crossing_rate() {
  // 30 crossings in a window of 50 ms make 600 a second. A window size of 0 counts as 1 ms.
  return static_cast<float>(get_zero_crossing() * 1000.0 / std::max(1u, params::window_ms_size));
}

lvector<float>& get_spectrum() {
  float* const buffer = params::fftin.get();
  // Without a transform buffer the spectrum stays empty, and callers get it as it is.
  if (!spectrum.empty() || !buffer) return spectrum;
  const unsigned size = params::fftbuffersize;
  // A window may be longer than the transform.
  const unsigned used = std::min(params::window_sample.size(), size);
  // The zeros replace what the last transform left in the buffer beyond the window's samples.
  std::fill(std::copy_n(params::window_sample.begin(), used, buffer), buffer + size, 0.0f);
  fft_external(buffer, size);

  float peak = 0;
  for (unsigned bin = 0; bin < size / 2; ++bin) peak = std::max(peak, std::abs(buffer[bin]));
  // Silence gives zeros instead of a division by 0. The scaling removes the loudness, which
  // get_energy still has because it reads the samples.
  for (unsigned bin = 0; bin < size / 2; ++bin) spectrum.push_back(peak > 0 ? buffer[bin] / peak : 0);
  return spectrum;
}

float get_spectrum_energy() {
  return cached(known.spectrum_energy, [] {
    const lvector<float>& bins = get_spectrum();
    return static_cast<float>(sumOfSquares(bins) / std::max(1u, bins.size()));
  });
}

lvector<float>& get_hps() { return withHarmonic(hps, get_spectrum(), 2); }

// The result at bin b is spectrum[b] * spectrum[2b] * spectrum[3b], since get_hps already holds
// the first two factors.
lvector<float>& get_hps_three() { return withHarmonic(hps_three, get_hps(), 3); }

lvector<float>& get_chroma() {
  // Notes 48, 60 and 72 all land in slot 0.
  if (chroma.empty()) averageBins(get_hps(), chroma, kOctave, [](int note) { return mod(note, kOctave); });
  return chroma;
}

void foldSpectrumToMidiNotes(const lvector<float>& source, lvector<float>& destination) {
  if (!destination.empty()) return;
  // The note of the bin just past the last one averaged, so that the highest averaged note still
  // has a slot. If it lies below kLowestKey, the table stays empty.
  const int highestNote = noteOfBin(std::min(source.size(), params::highbound));
  averageBins(source, destination, std::max(0, highestNote - kLowestKey + 1),
              [](int note) { return note - kLowestKey; });
}

lvector<float>& get_custom_chroma() { return folded(get_spectrum(), custom_chroma); }

lvector<float>& get_harmo_custom_chroma() { return folded(get_hps(), harmo_custom_chroma); }

lvector<float>& get_harmo_custom_chroma_three() { return folded(get_hps_three(), harmo_custom_chroma_three); }

float find_fondamental_from_spectrum(const lvector<float>& bins) {
  // The bin's number times the width of a bin: bin 44 at 10 Hz a bin would be 440 Hz.
  return static_cast<float>(strongest(bins)) * params::max_freq_error;
}

float get_fondamental() {
  return cached(known.fondamental, [] { return find_fondamental_from_spectrum(get_hps_three()); });
}

int get_midi_note() {
  return cached(known.midi_note, [] {
    // The answer depends on the order of calls: a fundamental computed earlier in this window
    // decides it, and one computed later no longer changes it.
    return known.fondamental ? misc::freq_to_midi(*known.fondamental)
                             : kLowestKey + strongest(get_harmo_custom_chroma());
  });
}

int get_midi_note_three() {
  return cached(known.midi_note_three,
                [] { return kLowestKey + strongest(get_harmo_custom_chroma_three()); });
}

float get_total_for_purity() {
  return cached(known.total_for_purity, [] {
    const lvector<float>& notes = get_harmo_custom_chroma();
    return std::accumulate(notes.begin(), notes.end(), 0.0f);
  });
}

float get_purity() {
  return cached(known.purity, [] {
    const int note = get_midi_note();
    return percentOfTotal(strengthOf(note) + strengthOf(note + kOctave) + strengthOf(note - kOctave));
  });
}

float get_chord_purity(const lvector<unsigned char>& notes) {
  // Not kept, since it depends on the argument. A note listed twice counts twice.
  float strength = 0;
  for (const unsigned char note : notes) strength += strengthOf(note);
  return percentOfTotal(strength);
}

void import_models(Matrice&, GMM*&, int) {}

// Shares one classification with get_probability, so the models run once for both.
int get_midi_note_gaussian() { return cached(known.gaussian, classify).note; }

double get_probability() { return cached(known.gaussian, classify).score; }

}  // namespace marlo::features
