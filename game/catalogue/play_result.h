#pragma once

#include <cmath>

inline constexpr int kStarsPerSong = 3;

/// One play of a song, on its way from the play screen to the results and the high scores.
struct PlayResult {
  int songIndex = 0;
  int score = 0;
  int stars = 0;
  int longestStreak = 0;
  /// The share of the best possible score: 0 to 1, in whole hundredths.
  double percent = 0;
  /// Set by the results screen, which stores a play that beats the song's best.
  bool isNewBest = false;

  /// Rounded, since 0.29 times 100 falls just short of 29.
  int wholePercent() const { return static_cast<int>(std::lround(percent * 100)); }
};
