#include "tools/diagram_generator/fretboard_search.h"

#include <algorithm>
#include <bitset>
#include <functional>

#include "tools/diagram_generator/fingering.h"

namespace diagram_generator {
namespace {

using marlo::kPitchClassCount;
using PitchClasses = std::bitset<kPitchClassCount>;

/// The hand covers four neighbouring frets.
constexpr int kWidestSpan = 3;
/// Open strings belong to shapes that stay below this fret.
constexpr int kOpenPositionEnd = 5;

constexpr int kCostPerFret = 3;
constexpr int kWidestSpanCost = 10;
constexpr int kInversionCost = 22;
constexpr int kHighOpenStringCost = 9;
constexpr int kMutedBassCost = 5;
constexpr int kMutedTrebleCost = 11;
constexpr int kMutedInnerCost = 26;
constexpr int kUnisonCost = 9;
constexpr int kOmittedToneCost = 5;
/// Without a bass register, any muted string and any move up the neck loses more than it gains.
constexpr int kSmallInstrumentMuteCost = 60;
constexpr int kSmallInstrumentCostPerFret = 8;

struct ChordTones {
  PitchClasses all;
  /// Those without which it would be another chord.
  PitchClasses defining;
};

ChordTones tonesOf(const marlo::ChordName& chord) {
  constexpr int kFifth = 7;
  constexpr int kNinth = 2;
  ChordTones tones;
  for (const int key : chord.getListNote()) tones.all.set(key % kPitchClassCount);
  tones.defining = tones.all;
  // Beyond a triad the perfect fifth only adds weight, and so does the ninth under an eleventh.
  if (tones.all.count() > 3) tones.defining.reset((chord.rootPitchClass() + kFifth) % kPitchClassCount);
  if (tones.all.count() > 5) tones.defining.reset((chord.rootPitchClass() + kNinth) % kPitchClassCount);
  return tones;
}

class Search {
 public:
  Search(const Fretboard& fretboard, const marlo::ChordName& chord)
      : fretboard_(fretboard),
        tones_(tonesOf(chord)),
        isSlashChord_(chord.hasBass),
        bass_(chord.hasBass ? chord.bassPitchClass() : chord.rootPitchClass()) {}

  std::vector<Voicing> run() {
    extend(kHighestFret, 1);
    std::stable_sort(found_.begin(), found_.end(),
                     [](const auto& a, const auto& b) { return a.cost < b.cost; });
    return std::move(found_);
  }

 private:
  /// Tries every fret on the next string; `lowest` and `highest` bound the frets pressed so far.
  void extend(int lowest, int highest) {
    const size_t string = frets_.size();
    if (string == fretboard_.openStrings.size()) return consider();
    frets_.push_back(kMutedString);
    extend(lowest, highest);
    for (int fret = 0; fret <= kHighestFret; ++fret) {
      const int pitch = fretboard_.openStrings[string] + fret;
      const bool isInReach = fret == 0 || (fret >= highest - kWidestSpan && fret <= lowest + kWidestSpan);
      if (!isInReach || !maySound(pitch)) continue;
      frets_.back() = fret;
      pitches_.push_back(pitch);
      extend(fret == 0 ? lowest : std::min(lowest, fret), std::max(highest, fret));
      pitches_.pop_back();
    }
    frets_.pop_back();
  }

  /// The bass of a slash chord is the first string to sound, and stays the lowest note.
  bool maySound(int pitch) const {
    if (isSlashChord_ && pitches_.empty()) return pitch % kPitchClassCount == bass_;
    if (isSlashChord_ && pitch <= pitches_.front()) return false;
    return tones_.all[pitch % kPitchClassCount];
  }

  void consider() {
    PitchClasses sounding;
    for (const int pitch : pitches_) sounding.set(pitch % kPitchClassCount);
    if ((tones_.defining & ~sounding).any()) return;
    Voicing voicing{frets_, {}, 0};
    voicing.cost = positionCost(voicing) + mutingCost() + soundCost(sounding);
    if (assignFingers(voicing)) found_.push_back(std::move(voicing));
  }

  int positionCost(const Voicing& voicing) const {
    const int highest = voicing.highestFret();
    int cost = highest * (fretboard_.hasBass ? kCostPerFret : kSmallInstrumentCostPerFret);
    if (highest - voicing.lowestFret() == kWidestSpan) cost += kWidestSpanCost;
    if (highest >= kOpenPositionEnd) {
      cost += kHighOpenStringCost * static_cast<int>(std::count(frets_.begin(), frets_.end(), 0));
    }
    return cost;
  }

  int mutingCost() const {
    int cost = 0;
    size_t soundingBefore = 0;
    for (const int fret : frets_) {
      if (fret != kMutedString) {
        ++soundingBefore;
      } else if (!fretboard_.hasBass) {
        cost += kSmallInstrumentMuteCost;
      } else if (soundingBefore == 0) {
        cost += kMutedBassCost;
      } else {
        cost += soundingBefore == pitches_.size() ? kMutedTrebleCost : kMutedInnerCost;
      }
    }
    return cost;
  }

  int soundCost(const PitchClasses& sounding) const {
    int cost = kOmittedToneCost * static_cast<int>((tones_.all & ~sounding).count());
    if (!fretboard_.hasBass) return cost;
    if (*std::min_element(pitches_.begin(), pitches_.end()) % kPitchClassCount != bass_)
      cost += kInversionCost;
    if (std::adjacent_find(pitches_.begin(), pitches_.end(), std::greater_equal()) != pitches_.end()) {
      cost += kUnisonCost;
    }
    return cost;
  }

  const Fretboard& fretboard_;
  ChordTones tones_;
  bool isSlashChord_;
  int bass_;
  std::vector<int> frets_;
  std::vector<int> pitches_;
  std::vector<Voicing> found_;
};

}  // namespace

std::vector<Voicing> searchFretboard(const Fretboard& fretboard, const marlo::ChordName& chord) {
  return Search(fretboard, chord).run();
}

}  // namespace diagram_generator
