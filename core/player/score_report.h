#pragma once

#include <string>

namespace marlo {

/// One judgement and the state of the game after it.
struct ScoreReport {
  /// "perfect", "great", "good", "bad", "wrong", "miss", "restart", or "inc" for a holding bonus.
  std::string judgement;
  double points = 0;
  int streak = 0;
  double score = 0;
  int multiplier = 1;
  /// The share of the chords that have been hit.
  double progress = 0;
  double maxScore = 0;
  int stars = 0;
  int bestStreak = 0;
};

}  // namespace marlo
