// What the notes of a part ask of an instrument and of its player.

#include <algorithm>
#include <cmath>

#include "core/base/tunings.h"
#include "core/elements/chord.h"
#include "core/elements/tempo_change.h"
#include "core/score/score.h"

namespace marlo {
namespace {

// General MIDI's bass programs, counted from 0; `monophonicy` turns them away.
constexpr int kFirstBassProgram = 32;
constexpr int kLastBassProgram = 39;
constexpr double kHardest = 100;
/// The first chord counts as coming this many milliseconds after another, so it weighs almost nothing.
constexpr double kRestBeforeFirstChord = 100'000;

// The weight doubles with each note: three notes weigh 8 / 2 = 4 for a guitar and 8 / 3 otherwise.
// 2 to the power 0 is 1, so an empty chord is ruled out first.
double weightOf(const Chord& chord, bool guitar) {
  if (chord.getNotes().empty()) return 0;
  return std::exp2(static_cast<double>(chord.getNotes().size())) / (guitar ? 2 : 3);
}

}  // namespace

std::pair<uint32_t, uint32_t> Score::getMinMaxNote() const {
  uint32_t lowest = UINT32_MAX;
  uint32_t highest = 0;
  for (const auto& staff : staves_) {
    for (const auto& [position, element] : staff->getDrawables()) {
      const Chord* chord = element->as<Chord>();
      if (!chord) continue;
      for (const auto& note : chord->getNotes()) {
        lowest = std::min<uint32_t>(lowest, note->getValue());
        highest = std::max<uint32_t>(highest, note->getValue());
      }
    }
  }
  // Without notes `lowest` is still `UINT32_MAX`, and the minimum turns it into 0.
  return {std::min(lowest, highest), highest};
}

FirstTickOfPitch Score::getAllNotes() const {
  FirstTickOfPitch notes;
  for (const auto& staff : staves_) {
    for (const auto& [pitch, tick] : staff->getAllNotes()) {
      // `try_emplace` leaves a pitch from an earlier staff alone and answers its entry, which then
      // takes the lower tick.
      uint32_t& first = notes.try_emplace(pitch, tick).first->second;
      first = std::min(first, tick);
    }
  }
  return notes;
}

const std::vector<int>& Score::getTuning() const {
  return staves_.empty() ? DEFAULT_GUITAR_TUNING : staves_.front()->getTuning();
}

int Score::getCapo() const { return staves_.empty() ? 0 : staves_.front()->getCapo(); }

double Score::getDifficulty(bool guitar) const {
  double sinceLastChord = kRestBeforeFirstChord;
  double msPerTick = 0;
  uint32_t previous = 0;
  double total = 0;
  int count = 0;
  std::vector<Chord*> chords;
  for (const uint32_t expandTick : expandTicks_) {
    // The gap is timed at the tempo of the previous expand tick, so `msPerTick` may change only
    // afterwards. Moments without chords still add their time.
    sinceLastChord += msPerTick * (expandTick - std::exchange(previous, expandTick));
    msPerTick = getLastTempoChange(getTickForExpandTick(expandTick))->getMsPerTick(resolution_, 1);
    chords.clear();
    getChordsForExpandTick(expandTick, chords);
    if (chords.empty()) continue;
    // Three guitar notes 500 ms after the last chord add 4 * 100 / (1 + 5), about 66.7. Chords of
    // several staves at one moment all add to the total but count once.
    for (const Chord* chord : chords) total += weightOf(*chord, guitar) * 100 / (1 + sinceLastChord * 0.01);
    ++count;
    sinceLastChord = 0;
  }
  return count > 0 ? std::min(total / count, kHardest) : 0;
}

int Score::monophonicy(int notes, int low, int high, bool octavesOnly, std::vector<int> tuning, bool& fits) {
  fits = false;
  const bool isBass = program_ >= kFirstBassProgram && program_ <= kLastBassProgram;
  if (isPercussion() || isBass || staves_.empty()) return 0;
  const int shift = staves_.front()->monophonicy(notes, low, high, octavesOnly, std::move(tuning), fits);
  if (fits) {
    // The dropped staves may take tempo marks with them, so the ticks and tempo map are built
    // again at once.
    releaseStaves(1);
    setDrawables();
    tick_mapping();
  }
  return shift;
}

}  // namespace marlo
