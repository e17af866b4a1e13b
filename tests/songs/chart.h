#pragma once

#include <array>
#include <string>
#include <vector>

#include "assets/songs/catalogue_rows.h"
#include "core/score/scores.h"

namespace test {

/// What the player has to tap of a song. Times are seconds on the play clock, which starts with the lead-in.
struct Chart {
  Chart(const marlo::Scores& song, const songs::CatalogueRow& row);

  double songEnd = 0;
  /// The end of the excerpt, or of the song.
  double playEnd = 0;
  double secondBarEnd = 0;
  std::vector<double> chordTimes;
  size_t noteCount = 0;
  size_t largestChord = 0;
  std::array<size_t, 4> laneNotes{};

  double chordsPerSecond() const;
};

/// Every rule for a playable chart that the song breaks.
std::vector<std::string> brokenRules(const marlo::Scores& song, const songs::CatalogueRow& row);

struct Loudness {
  explicit Loudness(const std::vector<float>& stereoSamples);

  /// 1 is full scale.
  float peak = 0;
  /// The mean power after the lead-in, in decibels of full scale.
  double decibels = 0;
};

}  // namespace test
