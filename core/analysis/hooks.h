#pragma once

// What the analysis asks of its host. The library's own definitions are empty and weak: a host replaces any
// of them by defining a function of the same name in its program.

extern "C" {

/// The transforms to come have this size, a power of two. May be called again with the same size.
void fft_init_external(unsigned size);
/// The buffer is about to be released.
void fft_delete_external(float* buffer);
/// Turns `size` real samples into their spectrum in place: the magnitude of bin i goes to index i, for i
/// below size / 2. Note matching needs this one; the tuner does not.
void fft_external(float* buffer, unsigned size);

/// The tuner has heard a note such as "F#3", so many cents above its true pitch.
void tuner_callback(const char* note, float cents, bool flag);
/// A window that began at this time of the analysis clock has been analysed.
void timer_callback(int ms);
void learning_callback(int tick, bool timedOut, unsigned long elapsed);
}
