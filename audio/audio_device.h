#pragma once

// A blocking stream of float samples over the platform's buffer queues, with two 16-bit buffers in each
// direction. One thread opens, reads or writes, and closes a device. Samples are interleaved; full scale
// is 1.

extern "C" {

/// Null when the rate is not a standard one, or when there is no such device.
void* android_OpenAudioDevice(int sampleRate, int inputChannels, int outputChannels, int bufferFrames);

/// Null does nothing.
void android_CloseAudioDevice(void* handle);

/// Waits while both buffers are full; clamps to full scale. Returns `count`, or 0 for a device without
/// output.
int android_AudioOut(void* handle, const float* samples, int count);

/// Waits for the recorder; the first buffer is silence. Returns `count`, or 0 for a device without input.
int android_AudioIn(void* handle, float* samples, int count);

/// The seconds written so far or, for a device without output, read.
double android_GetTimestamp(void* handle);

/// From any thread: wakes a waiting read or write. From now on none waits, and what is written is dropped.
void android_InterruptAudioDevice(void* handle);
}
