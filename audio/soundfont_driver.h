#pragma once

// The SoundFont synthesizer and its render loop. The state is process-wide: one song sounds at a time, and
// a new start ends the one before it. Every function is safe on any thread; those that address the
// synthesizer do nothing while there is none.

namespace marlo {

class SynthDriver;

/// These functions as the engine calls them, for a SoundOutput.
SynthDriver& soundFontDriver();

}  // namespace marlo

/// Creates a synthesizer, without a SoundFont. Ends the process with status -1 when that fails.
void setup_synths(int trackCount, double gain);

/// Renders the synthesizer to the audio device until stopped, then deletes it.
void start_process();

extern "C" {

/// The last percussion track of the latest start that had one.
extern int trackPercu;

/// The rate of later starts.
void set_samplerate(int rate);

/// Creates a synthesizer with one track for each program (128 is percussion) and renders it until stopped.
void start_process_programs(const char* soundFontPath, const int* programs, int count, double gain);

/// Ends the start that is under way, also while it is still loading. Does not wait for it.
void stop_process();

// Channel 9 means percussion; with any other channel the track decides the instrument.
void noteon(int track, int channel, int key, int velocity);
void noteoff(int track, int channel, int key);
void pitchbend(int track, int channel, int value);

/// Gives a synthesizer channel another program. Returns 0, or -1 on failure.
int change_soundfont_of_track(int channel, int program);
void change_general_gain(int track, double gain);
void all_noteoff();
}
