#pragma once

/// Cuts a stream of samples into windows, and has each of them analysed.
namespace marlo::signal {

/// What a window is used for. A host calibrates by going through the last three, and then calls
/// params::calibrate.
enum CalibrationStep : unsigned { kAnalyse = 0, kLearnNoise = 1, kLearnLowNotes = 2, kLearnHighNotes = 3 };

/// The analysis clock, in milliseconds.
inline int g_time = 0;
/// The highest energy of a window since `constructor`.
inline float max_peak = 0;
inline unsigned calibrationStep = kAnalyse;

/// Ends a calibration and forgets the peak. The first call sets the whole analysis up.
void constructor();
void reset_time();
void setCalibration(unsigned step);

/// Mono samples at params::rate. They are dropped until the analysis has been set up.
void process_from_float(const float* samples, int count);
/// The same, for a host whose language has only numbers for addresses.
void process_from_pointer(long address, int count);

}  // namespace marlo::signal
