#include "tools/diagram_generator/fingering.h"

#include <algorithm>
#include <cstdlib>

namespace diagram_generator {
namespace {

constexpr int kIndexFinger = 1;
constexpr int kLittleFinger = 4;

constexpr int kIndexBarreCost = 5;
constexpr int kOtherBarreCost = 24;
constexpr int kLittleFingerCost = 2;
/// For each fret between a finger and its place in a hand that has one finger on each fret.
constexpr int kOutOfPlaceCost = 1;
/// For two fingers that lie further apart than in such a hand.
constexpr int kStretchCost = 8;
/// For two fingers on one fret with the higher one on the lower string.
constexpr int kCrossingCost = 30;
/// For a finger that reaches over three strings or more, beyond a finger of a higher number.
constexpr int kReachCost = 5;
constexpr int kImpossible = 10'000;

/// Tries every finger on every pressed string, from left to right, and keeps the cheapest hand.
class FingerSearch {
 public:
  explicit FingerSearch(const Voicing& voicing)
      : frets_(voicing.frets), position_(voicing.lowestFret()), fingers_(frets_.size()) {
    place(0, 0);
  }

  const std::vector<int>& best() const { return best_; }
  int bestCost() const { return bestCost_; }

 private:
  void place(size_t string, int cost) {
    if (cost >= bestCost_) return;
    if (string == frets_.size()) {
      best_ = fingers_;
      bestCost_ = cost;
    } else if (frets_[string] <= 0) {
      fingers_[string] = frets_[string] == kMutedString ? kNoFinger : 0;
      place(string + 1, cost);
    } else {
      for (int finger = kIndexFinger; finger <= kLittleFinger; ++finger) {
        fingers_[string] = finger;
        place(string + 1, cost + placementCost(string));
      }
    }
  }

  /// What the finger on `string` adds to those on the strings before it.
  int placementCost(size_t string) const {
    const int finger = fingers_[string];
    const auto before = fingers_.begin() + static_cast<std::ptrdiff_t>(string);
    if (const auto first = std::find(fingers_.begin(), before, finger); first != before) {
      return barreCost(static_cast<size_t>(first - fingers_.begin()), string);
    }
    int cost = kOutOfPlaceCost * std::abs(frets_[string] - position_ + kIndexFinger - finger);
    if (finger == kLittleFinger) cost += kLittleFingerCost;
    for (size_t other = 0; other < string; ++other) {
      if (frets_[other] > 0)
        cost += fingers_[other] < finger ? pairCost(other, string) : pairCost(string, other);
    }
    return cost;
  }

  /// For the fingers on two strings, the finger with the lower number first.
  int pairCost(size_t lower, size_t higher) const {
    const int fingersApart = fingers_[higher] - fingers_[lower];
    const int fretsApart = frets_[higher] - frets_[lower];
    if (fretsApart < 0 || fretsApart > fingersApart + 1) return kImpossible;
    if (fretsApart == 0) return higher < lower ? kCrossingCost : 0;
    int cost = fretsApart > fingersApart ? kStretchCost : 0;
    if (fingers_[lower] == kIndexFinger) return cost;
    if (lower >= higher + 3) cost += kReachCost;
    return 2 * cost;
  }

  /// For laying the finger on string `first` flat as far as string `last`.
  int barreCost(size_t first, size_t last) const {
    const int fret = frets_[first];
    const int finger = fingers_[first];
    if (frets_[last] != fret) return kImpossible;
    bool isFlatAlready = false;
    // A flat finger touches every string from its tip to the edge of the neck.
    for (size_t string = first + 1; string < frets_.size(); ++string) {
      const bool isUnder = string < last;
      if (frets_[string] < fret && (isUnder || frets_[string] != kMutedString)) return kImpossible;
      if (isUnder && frets_[string] == fret && fingers_[string] != finger) return kImpossible;
      isFlatAlready |= isUnder && fingers_[string] == finger;
    }
    if (isFlatAlready) return 0;
    return finger == kIndexFinger ? kIndexBarreCost : kOtherBarreCost;
  }

  const std::vector<int>& frets_;
  int position_;
  std::vector<int> fingers_;
  std::vector<int> best_;
  int bestCost_ = kImpossible;
};

}  // namespace

bool assignFingers(Voicing& voicing) {
  const FingerSearch search(voicing);
  if (search.best().empty()) return false;
  voicing.fingers = search.best();
  voicing.cost += search.bestCost();
  return true;
}

}  // namespace diagram_generator
