/*
 * Keeps a list of expected notes and chords, and reports each through the callback when a window
 * matches it or its time is up. enable comes first, then feed_chord and feed_note add entries, and
 * each call of process tests them against the measures that features holds for the current window.
 * A report removes its entry, so none is reported twice; reset drops entries without a report.
 */
#include "core/analysis/learning.h"

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cstdlib>

#include "core/analysis/features.h"
#include "core/analysis/misc.h"
#include "core/analysis/params.h"
#include "core/base/numbers.h"

namespace marlo::learning {
namespace {

using misc::kOctave;

constexpr size_t kUsualMostWaiting = 300;
/// Low notes spread over their neighbours, so less purity is asked of them.
constexpr int kHighestLowNote = 44;
// Percentages, as get_purity gives them.
constexpr float kLowNotePurity = 2;
constexpr float kPurity = 20;
constexpr size_t kMostExaminedClasses = 3;

struct TickMatch {
  std::vector<unsigned char> notes;
  unsigned tick;
  float remainingMs;
  std::chrono::steady_clock::time_point fedAt;
};

bool enabled = false;
unsigned currentTurn = 0;
bool practice_mode = false;
Callback callback;
std::vector<TickMatch> tomatch;

/// Reports and removes the first entry that is done, until none is. The search starts afresh each time,
/// since the callback may have changed the list.
template <typename IsDone>
void reportEach(bool timedOut, IsDone isDone) {
  for (;;) {
    const auto done = std::find_if(tomatch.begin(), tomatch.end(), isDone);
    if (done == tomatch.end()) return;
    // Read before the erase, after which `done` is no longer valid.
    const auto tick = static_cast<int>(done->tick);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - done->fedAt;
    tomatch.erase(done);
    // A copy, since it may replace itself.
    const Callback report = callback;
    report(tick, timedOut, truncated(elapsed.count()), 0);
  }
}

}  // namespace

unsigned enable(const Callback& report) {
  callback = report;
  enabled = true;
  reset();
  tomatch.reserve(kUsualMostWaiting);
  params::setUpForListening(0.5f);
  // Each enable starts a new turn: after the second call, is_enabled_for(1) is false and
  // is_enabled_for(2) is true.
  return ++currentTurn;
}

void disable() {
  reset();
  enabled = false;
  callback = nullptr;
}

bool is_enabled() { return enabled; }

bool is_enabled_for(unsigned turn) { return enabled && turn == currentTurn; }

void reset() { tomatch.clear(); }

void set_mode(bool practice) { practice_mode = practice; }

void set_timeout(float ms) { timeoutms = ms; }

void feed_chord(unsigned tick, const std::vector<unsigned char>& notes, double remainingMs) {
  tomatch.push_back({notes, tick, static_cast<float>(remainingMs), std::chrono::steady_clock::now()});
}

void feed_chord(unsigned tick, const unsigned char* notes, unsigned count) {
  feed_chord(tick, std::vector<unsigned char>(notes, notes + count));
}

// Each char of the string is a note number, not text.
void feed_chord(unsigned tick, const std::string& notes) {
  feed_chord(tick, std::vector<unsigned char>(notes.begin(), notes.end()));
}

void feed_note(unsigned tick, unsigned char note) { feed_chord(tick, &note, 1); }

int note_match(unsigned char note) {
  const int distance = std::abs(note - features::get_midi_note());
  // An octave off is accepted: 57 matches when 69 is heard.
  if (distance != 0 && distance != kOctave) return 0;
  // The purity is that of the note heard, but the threshold follows the note expected: 44 needs 2
  // percent, 45 needs 20.
  return features::get_purity() >= (note > kHighestLowNote ? kPurity : kLowNotePurity);
}

int chord_match(const std::vector<unsigned char>& notes) {
  // Stricter than note_match: the main note must itself be in the chord, not an octave away.
  if (std::find(notes.begin(), notes.end(), features::get_midi_note()) == notes.end()) return 0;
  // Notes an octave apart share a class: 60, 64, 67 and 72 make three.
  std::bitset<kOctave> classes;
  for (const unsigned char note : notes) classes.set(note % kOctave);

  lvector<float>& chroma = features::get_chroma();
  for (size_t examined = 0; examined < std::min(classes.count(), kMostExaminedClasses); ++examined) {
    const auto strongest = static_cast<unsigned>(misc::imax(chroma.begin(), kOctave));
    chroma[strongest] = 0;
    if (!classes.test(strongest)) return 0;
  }
  return 1;
}

int general_chord_match(const std::vector<unsigned char>& notes) {
  if (notes.empty()) return 0;
  return notes.size() == 1 ? note_match(notes.front()) : chord_match(notes);
}

void process() {
  if (!enabled) return;
  reportEach(false, [](const TickMatch& entry) { return general_chord_match(entry.notes) != 0; });
  // Outside practice mode nothing times out here; entries wait for a match, expire_all or a reset.
  if (!practice_mode) return;
  // Matching comes first, so an entry whose time has run out gets one last chance. With 30 ms left
  // and a shift of 20 ms, successive calls see 30, 10 and -10, and the third times it out unless
  // it matches.
  reportEach(true, [](const TickMatch& entry) { return entry.remainingMs <= 0; });
  for (TickMatch& entry : tomatch) entry.remainingMs -= static_cast<float>(params::shift_ms_size);
}

void expire_all() {
  // Reports every waiting entry as timed out, whatever the mode and the time left.
  if (enabled) reportEach(true, [](const TickMatch&) { return true; });
}

}  // namespace marlo::learning
