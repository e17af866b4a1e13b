#pragma once

#include <memory>

#include "core/analysis/lvector.h"

/// The settings and buffers of the one analysis of the process, which one thread at a time may use. Read the
/// variables freely, but change them through the functions, which keep the buffers large enough.
namespace marlo::params {

/// Samples a second.
inline unsigned rate = 8000;
inline unsigned window_ms_size = 0;
/// The step of the analysis clock from one window to the next.
inline unsigned shift_ms_size = 0;
/// The same two in samples.
inline unsigned window_size = 0;
inline unsigned shift_size = 0;
inline lvector<float> window_sample;

/// The width of a bin of the spectrum, in hertz.
inline float max_freq_error = 1;
inline unsigned fftbuffersize = 0;
inline std::unique_ptr<float[]> fftin;

/// The analysed range in hertz, and in bins.
inline unsigned lowfreq = 0;
inline unsigned highfreq = 0;
inline unsigned lowbound = 0;
inline unsigned highbound = 0;

/// What calibration has learnt: the spectrum of the room, and the mean energies over so many windows.
inline lvector<float> noise;
inline float energy_noise = 0;
inline float energy_low = 0;
inline float energy_high = 0;
inline int total_noise = 0;
inline int total_low = 0;
inline int total_high = 0;
/// The energy from which a window counts as sound.
inline float levelThreshold = 0;

/// 8000 Hz, windows of 200 ms, bins of at most 0.2 Hz, 32 to 10,000 Hz, no calibration.
void constructor();

/// 8, 11, 22 and 44 stand for the usual rates near so many kilohertz. 0 changes nothing.
void setRate(unsigned newRate);
void setWindowMsSize(unsigned ms);
void setShiftMsSize(unsigned ms);
void setFrequencyRange(unsigned low, unsigned high);
/// Asks for bins no wider than this. A width that is not positive changes nothing.
void setMaxFreqError(float hertz);
/// Windows of 100 ms over all frequencies: what the tuner and the note matcher listen with.
void setUpForListening(float maxFreqError);

/// Chooses the power of two that gives `max_freq_error` or better, and sizes all that depends on it.
void computeFFTBufferSize();
void fft_init();
void fft_delete();
void flush_window();

void setLevelThreshold(float threshold);
void reset_calibration();
/// Puts the threshold just under the quietest of the three learnt energies.
void calibrate();

}  // namespace marlo::params
