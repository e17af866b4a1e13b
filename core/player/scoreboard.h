#pragma once

#include <string>

#include "core/player/score_report.h"

namespace marlo {

/// 0 to 3 stars for a share of the best possible score.
int get_star_from_score(double score, double maxScore);

/// The points, the streak and the multiplier of one run through a song.
class Scoreboard {
 public:
  /// The best possible score is that of an unbroken run of "perfect" over so many chords.
  void setChordCount(unsigned chords);
  /// Back to no points and no streak.
  void restart();

  /// Grades a hit by how far off it was, and scores it.
  ScoreReport hit(unsigned errorMicroseconds);
  /// The same without counting towards the progress, which only the lanes measure.
  ScoreReport award(unsigned errorMicroseconds);
  /// Adds the multiplier to the score, for a step in which the right keys are still held.
  ScoreReport holdingBonus();
  void breakStreak() { streak_ = 0; }

  /// The state of the game under the given word.
  ScoreReport report(std::string judgement, double points = 0) const;

  int streak() const { return streak_; }
  double totalScore() const { return totalScore_; }
  double maxScore() const { return maxScore_; }
  unsigned chordCount() const { return chordCount_; }

 private:
  int streak_ = 0;
  int bestStreak_ = 0;
  unsigned hitCount_ = 0;
  unsigned chordCount_ = 0;
  double totalScore_ = 0;
  double maxScore_ = 0;
};

}  // namespace marlo
