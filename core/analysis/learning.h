#pragma once

#include <functional>
#include <string>
#include <vector>

/// Listens for the notes and chords that it has been fed, and reports each when it is heard or, in practice
/// mode, when its time is up.
namespace marlo::learning {

/// `mark` is always 0. The chord has left the list by then, and the callback may feed, reset or disable.
using Callback = std::function<void(int tick, bool timedOut, int elapsedMicroseconds, int mark)>;

/// Takes the matcher over from whoever had it, with an empty list. Gives the number of this turn.
unsigned enable(const Callback& report);
/// Empties the list and lets go of the callback.
void disable();
bool is_enabled();
/// Whether the callback is still the one that `enable` gave this number for.
bool is_enabled_for(unsigned turn);
/// Empties the list.
void reset();

/// Chords time out only in practice mode.
void set_mode(bool practice);
/// Kept for a host; each chord has a time of its own.
inline float timeoutms = 750;
void set_timeout(float ms);

inline constexpr double kDefaultRemainingMs = 200;
void feed_chord(unsigned tick, const std::vector<unsigned char>& notes,
                double remainingMs = kDefaultRemainingMs);
void feed_chord(unsigned tick, const unsigned char* notes, unsigned count);
/// Each character is a MIDI number.
void feed_chord(unsigned tick, const std::string& notes);
void feed_note(unsigned tick, unsigned char note);

// These give 1 when the current window holds the notes, else 0.

/// The note, or an octave above or below it.
int note_match(unsigned char note);
/// Uses up the pitch classes that it examines: the next chord in the same window finds them silent.
int chord_match(const std::vector<unsigned char>& notes);
int general_chord_match(const std::vector<unsigned char>& notes);

/// Tests the waiting chords against the current window.
void process();
/// Reports every waiting chord as timed out.
void expire_all();

}  // namespace marlo::learning
