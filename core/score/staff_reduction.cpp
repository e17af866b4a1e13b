// Reduces a staff to its top line, and finds the transposition that suits another instrument.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/elements/chord.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

constexpr int kOctave = 12;
constexpr int kWidestShift = 5 * kOctave;
constexpr size_t kMidiValues = 256;
constexpr int64_t kNoFret = std::numeric_limits<int64_t>::max();

/// The transpositions that keep every note taken so far within a range.
class Candidates {
 public:
  Candidates(int64_t lowest, int64_t highest, int step) : lowest_(lowest), highest_(highest) {
    for (int shift = -kWidestShift; shift <= kWidestShift; shift += step) shifts_.push_back(shift);
  }

  /// Keeps those that suit the note. False, and no change, when none does.
  bool narrowTo(int value) {
    const auto suits = [&](int shift) { return fits(value + shift); };
    if (std::none_of(shifts_.begin(), shifts_.end(), suits)) return false;
    std::erase_if(shifts_, [&](int shift) { return !suits(shift); });
    return true;
  }

  bool allSuit(int value) const { return fits(value + shifts_.front()) && fits(value + shifts_.back()); }
  const std::vector<int>& shifts() const { return shifts_; }

 private:
  bool fits(int value) const { return value >= lowest_ && value <= highest_; }

  int64_t lowest_;
  int64_t highest_;
  std::vector<int> shifts_;
};

using NoteSlot = std::unique_ptr<Note>*;

/// The highest notes of different pitch, highest first.
std::vector<NoteSlot> topNotes(const std::vector<Chord*>& chords, int count) {
  std::vector<NoteSlot> notes;
  for (Chord* chord : chords) {
    for (auto& note : chord->getNotes()) notes.push_back(&note);
  }
  const auto higher = [](NoteSlot a, NoteSlot b) { return (*a)->getValue() > (*b)->getValue(); };
  const auto same = [](NoteSlot a, NoteSlot b) { return (*a)->getValue() == (*b)->getValue(); };
  std::stable_sort(notes.begin(), notes.end(), higher);
  notes.erase(std::unique(notes.begin(), notes.end(), same), notes.end());
  notes.resize(std::min<size_t>(notes.size(), std::max(count, 0)));
  return notes;
}

/// Moves the notes that fit into a new chord. Clears `fits` when the highest has to be left out.
std::unique_ptr<Chord> reduce(const std::vector<Chord*>& chords, int maxNotes, Candidates& candidates,
                              bool& fits) {
  auto reduced = std::make_unique<Chord>(chords.back()->getDuration());
  reduced->transposition = chords.back()->transposition;
  // In the voice whose note value it takes, so that it stays in one line with that voice's rests.
  reduced->voice = chords.back()->voice;
  bool isHighest = true;
  for (NoteSlot note : topNotes(chords, maxNotes)) {
    const int value = (*note)->getValue();
    const bool taken = isHighest ? candidates.narrowTo(value) : candidates.allSuit(value);
    if (taken) reduced->addNote(std::move(*note));
    if (std::exchange(isHighest, false) && !taken) fits = false;
  }
  for (Chord* chord : chords) std::erase(chord->getNotes(), nullptr);
  return reduced;
}

/// The lowest fret that each tick can be played on, averaged over the ticks that reach a string.
std::optional<double> averageFret(const Staff& staff, const std::vector<int>& tuning, int shift) {
  std::array<int64_t, kMidiValues> fretOfValue;
  fretOfValue.fill(kNoFret);
  for (size_t value = 0; value < kMidiValues; ++value) {
    for (const int string : tuning) {
      const int64_t fret = static_cast<int64_t>(value) + shift - staff.getCapo() - string;
      if (fret >= 0) fretOfValue[value] = std::min(fretOfValue[value], fret);
    }
  }
  double sum = 0;
  int count = 0;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    int64_t lowest = kNoFret;
    entry.forEach<Chord>([&](const Chord& chord) {
      for (const auto& note : chord.getNotes()) lowest = std::min(lowest, fretOfValue[note->getValue()]);
    });
    if (lowest == kNoFret) continue;
    sum += static_cast<double>(lowest);
    ++count;
  }
  return count > 0 ? std::optional(sum / count) : std::nullopt;
}

/// The shift with the lowest frets; without any, the smallest, whole octaves first.
int bestShift(const Staff& staff, const std::vector<int>& tuning, const std::vector<int>& shifts) {
  const auto rank = [](int shift) { return std::pair(shift % kOctave != 0, std::abs(shift)); };
  int best = *std::min_element(shifts.begin(), shifts.end(), [&](int a, int b) { return rank(a) < rank(b); });
  double bestFret = std::numeric_limits<double>::infinity();
  for (const int shift : shifts) {
    const double fret = averageFret(staff, tuning, shift).value_or(bestFret);
    if (fret < bestFret) {
      best = shift;
      bestFret = fret;
    }
  }
  return best;
}

}  // namespace

int Staff::monophonicy(int maxNotes, int lowest, int highest, bool octavesOnly, std::vector<int> tuning,
                       bool& done) {
  Candidates candidates(int64_t{lowest} - transposition_, int64_t{highest} - transposition_,
                        octavesOnly ? kOctave : 1);
  std::vector<const Drawable*> replaced;
  done = true;
  for (auto& [tick, entry] : byTicks_) {
    std::vector<Chord*> chords;
    entry.collectChords(chords);
    if (chords.empty()) continue;
    entry.eraseIf(Chord::matches);
    replaced.insert(replaced.end(), chords.begin(), chords.end());
    auto reduced = reduce(chords, maxNotes, candidates, done);
    if (!reduced->getNotes().empty()) place(std::move(reduced), tick);
  }
  retire(std::move(replaced));
  drawables_connect();  // A note tied from one that is gone must sound again.
  if (!done) return 0;

  const int shift = bestShift(*this, tuning, candidates.shifts());
  if (!tuning.empty()) setTuning(std::move(tuning));
  invalidateTabs();
  prepareTabs();
  return shift;
}

}  // namespace marlo
