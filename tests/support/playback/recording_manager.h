#pragma once

#include <string>
#include <vector>

#include "core/view/manager/abstract_score_manager.h"

namespace test {

struct Track {
  /// Notation text without its braces, such as "c'4 d' e'2". A quarter lasts 500 ms unless it sets a tempo.
  std::string music;
  int program = 0;
};

/// A song that is set up, with one nameless part for each track.
std::shared_ptr<marlo::Scores> songOfTracks(const std::vector<Track>& tracks);

/// A score manager that writes down what it is told and what it sounds.
class RecordingManager : public marlo::AbstractScoreManager {
 public:
  explicit RecordingManager(const std::vector<Track>& tracks);

  /// One frame.
  void step(double frameMs);
  /// Frames of at most 10 ms, until the clock shows that time or stands still.
  void stepTo(double scoreTimeMs);
  /// What has sounded since the last call: "+60 t0 v127" (track, velocity), "-60 t0", and "~8192 t0" for a
  /// bend.
  std::vector<std::string> takeSounds();

  void gameNoteScore(const marlo::ScoreReport& report) override;
  void markTick(unsigned tick, CANVAS_COLOR color, int mark) override;
  void heroCallback(const std::string& results) override { practiceResults.push_back(results); }
  void playerStopCallback() override { ++stops; }
  void tickSound() override { ++clicks; }
  void displayCountdown(unsigned beat, unsigned beatCount) override {
    countdowns.emplace_back(beat, beatCount);
  }
  void highlightTickSmooth(unsigned tick, unsigned nextTick, float fraction) override {
    highlight = {tick, nextTick, fraction};
  }

  /// Whether the synthesizer takes pitch bends.
  bool bends = false;

  std::vector<marlo::ScoreReport> reports;
  std::vector<std::pair<unsigned, CANVAS_COLOR>> markedTicks;
  std::vector<std::string> practiceResults;
  std::vector<std::pair<unsigned, unsigned>> countdowns;
  std::tuple<unsigned, unsigned, float> highlight;
  int stops = 0;
  int clicks = 0;

 private:
  class Synth;

  std::vector<std::string> sounds_;
};

}  // namespace test
