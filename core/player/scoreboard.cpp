/*
 * Scores a run: each hit first lengthens the streak, then earns its grade's points times the
 * multiplier of that streak. The best possible score is summed by the same rule, which makes the
 * share behind the stars meaningful. Holding bonuses add to the score but are not part of that
 * maximum.
 */
#include "core/player/scoreboard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace marlo {
namespace {

struct Grade {
  unsigned fromMicroseconds;
  const char* word;
  int points;
};

constexpr auto kGrades = std::to_array<Grade>(
    {{0, "perfect", 25}, {100'000, "great", 24}, {250'000, "good", 22}, {500'000, "bad", 20}});

/// The streaks at which the multiplier becomes 2, 3, 4 and 5.
constexpr std::array kMultiplierStreaks = {6, 11, 21, 31};

/// The percentages that earn the first, second and third star.
constexpr std::array kStarPercentages = {15.0, 30.0, 60.0};

template <typename Steps, typename Value>
int stepsReached(const Steps& steps, Value value) {
  // Counts the steps at or below the value, so reaching a step is enough: streak 5 gives
  // multiplier 1 and streak 6 gives 2. The steps must be in ascending order.
  return static_cast<int>(std::upper_bound(steps.begin(), steps.end(), value) - steps.begin());
}

int multiplierOf(int streak) { return 1 + stepsReached(kMultiplierStreaks, streak); }

const Grade& gradeOf(unsigned errorMicroseconds) {
  // Searches from the largest threshold down, so 250,000 is "good" and 249,999 "great". The grade
  // starting at 0 guarantees a match, which makes the dereference valid.
  return *std::find_if(kGrades.rbegin(), kGrades.rend(),
                       [&](const Grade& grade) { return errorMicroseconds >= grade.fromMicroseconds; });
}

}  // namespace

int get_star_from_score(double score, double maxScore) {
  // Without chords there is nothing to divide by. Otherwise 45 of 150 is 30 percent and earns two
  // stars.
  return maxScore == 0 ? 0 : stepsReached(kStarPercentages, score * 100 / maxScore);
}

void Scoreboard::setChordCount(unsigned chords) {
  chordCount_ = chords;
  maxScore_ = 0;
  for (unsigned streak = 1; streak <= chords; ++streak) {
    // For seven chords this gives 5 × 25 + 2 × 50 = 225.
    maxScore_ += kGrades.front().points * multiplierOf(static_cast<int>(streak));
  }
}

// The chord count and the maximum stay, as they belong to the song and not to the run.
void Scoreboard::restart() {
  streak_ = 0;
  bestStreak_ = 0;
  hitCount_ = 0;
  totalScore_ = 0;
}

ScoreReport Scoreboard::hit(unsigned errorMicroseconds) {
  ++hitCount_;
  return award(errorMicroseconds);
}

ScoreReport Scoreboard::award(unsigned errorMicroseconds) {
  // Raised before the multiplier is read, so the sixth hit in a row already counts double.
  bestStreak_ = std::max(bestStreak_, ++streak_);
  const Grade& grade = gradeOf(errorMicroseconds);
  const int points = grade.points * multiplierOf(streak_);
  totalScore_ += points;
  return report(grade.word, points);
}

ScoreReport Scoreboard::holdingBonus() {
  totalScore_ += multiplierOf(streak_);
  return report("inc", multiplierOf(streak_));
}

ScoreReport Scoreboard::report(std::string judgement, double points) const {
  return {.judgement = std::move(judgement),
          .points = points,
          .streak = streak_,
          .score = totalScore_,
          .multiplier = multiplierOf(streak_),
          .progress = chordCount_ == 0 ? 0 : static_cast<double>(hitCount_) / chordCount_,
          .maxScore = maxScore_,
          .stars = get_star_from_score(totalScore_, maxScore_),
          .bestStreak = bestStreak_};
}

}  // namespace marlo
