#pragma once

#include "core/analysis/gmm.h"
#include "core/analysis/lvector.h"

/// Measures of the current window (params::window_sample). Each is computed when it is first asked for, and
/// kept until `reset`. Calibration is in features_calibration.cpp.
namespace marlo::features {

void constructor();
/// A new window begins.
void reset();
void reserve_vectors(unsigned fftSize);

// The samples

/// The root of the sum of the squares.
float get_energy();
/// 1 when the energy reaches params::levelThreshold, else 0.
int get_vad();
int get_zero_crossing();
/// Crossings a second.
float get_zero_crossing_rate();

// The spectrum

/// Scaled so that its largest magnitude is 1.
lvector<float>& get_spectrum();
float get_spectrum_energy();
/// The harmonic product spectra: each bin times its second harmonic, and times its third too.
lvector<float>& get_hps();
lvector<float>& get_hps_three();
/// The mean of `get_hps` over each of the twelve pitch classes, from C.
lvector<float>& get_chroma();

/// Fills an empty destination with the mean of the bins of each MIDI note, from misc::kLowestKey.
void foldSpectrumToMidiNotes(const lvector<float>& source, lvector<float>& destination);
/// The spectrum and the two product spectra, folded.
lvector<float>& get_custom_chroma();
lvector<float>& get_harmo_custom_chroma();
lvector<float>& get_harmo_custom_chroma_three();

// The note

/// The frequency of the largest bin, in hertz.
float find_fondamental_from_spectrum(const lvector<float>& bins);
float get_fondamental();
/// The note of the fundamental if that has been asked for, else the strongest of `get_harmo_custom_chroma`.
int get_midi_note();
int get_midi_note_three();

float get_total_for_purity();
/// The percentage of the sound that lies on the main note and the octaves next to it; 0 for silence.
float get_purity();
/// The percentage that lies on the given notes.
float get_chord_purity(const lvector<unsigned char>& notes);

// The classifier

/// Maps a spectrum to what the models score. There is a model for each piano key, or none at all.
inline Matrice projection;
inline GMM* models = nullptr;
/// Where models would be loaded. None come with the library, so it leaves its arguments as they are.
void import_models(Matrice& intoProjection, GMM*& intoModels, int count);
/// The key whose model scores the window best, and that score; -1 and -9999999 without models.
int get_midi_note_gaussian();
double get_probability();

// Calibration. The three that learn give the energy of the window.

float noise_learning();
float is_low_note();
float is_high_note();
/// Takes the learnt noise out of the spectrum.
void noise_reduction();

}  // namespace marlo::features
