#pragma once

#include <array>
#include <span>

/// Finds the pitch of a window by its normalised square difference function, and tells the tuner callback.
namespace marlo::tuner {

/// Target pitches that a host may keep here; the analysis does not read them.
inline std::array<int, 9> tuning{};
inline int ntuning = 0;
void clear_tuning();
/// Both drop what does not fit.
void add_tuning(int value);
void set_tuning(const int* values, int count);

/// Sets the analysis up for tuning, unless the note matcher is using it. Windows are searched for a pitch
/// whether the tuner is enabled or not.
void enable();
void disable();
bool is_enabled();

/// `getPitch` of the current window.
void process();
/// The frequency in hertz of the first 1200 samples, or -1. Only a very clear one goes to the callback.
double getPitch(std::span<const float> samples);

}  // namespace marlo::tuner
