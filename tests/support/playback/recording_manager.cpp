/*
 * Builds songs from notation text and runs them through a score manager whose synthesizer writes
 * text instead of sounding. The constructor gives the player that Synth, which adds each event to
 * the manager's sounds_ until takeSounds empties it. Tests move time with step and stepTo, which
 * choose the length of each frame.
 */
#include "tests/support/playback/recording_manager.h"

#include <algorithm>
#include <utility>

#include "core/io/lily/lily_reader.h"
#include "core/score/scores.h"

namespace test {

std::shared_ptr<marlo::Scores> songOfTracks(const std::vector<Track>& tracks) {
  auto song = std::make_shared<marlo::Scores>(4);
  for (const Track& track : tracks) {
    // Only the first result of the conversion is used, and at throws if there is none.
    song->parts.push_back(marlo::convert_from_lily_to_vec("{ " + track.music + " }", "", 0).at(0));
  }
  song->init(true, false);
  for (size_t index = 0; index < tracks.size(); ++index)
    song->parts.at(index)->setProgram(tracks[index].program);
  return song;
}

class RecordingManager::Synth : public marlo::AbstractMidiSynth {
 public:
  explicit Synth(RecordingManager& manager) : manager_(manager) {}

  bool has_pitch_bend() const override { return manager_.bends; }
  void pitchBend(const marlo::SynthVoice& voice, marlo::Note*, int value) override {
    note("~", value, voice);
  }
  void noteOff(const marlo::SynthVoice& voice, int pitch, float) override { note("-", pitch, voice); }
  void noteOn(const marlo::SynthVoice& voice, int pitch, unsigned velocity) override {
    note("+", pitch, voice) += " v" + std::to_string(velocity);
  }

 private:
  // Returns the stored string itself, so that noteOn can turn "+60 t0" into "+60 t0 v127"; the
  // reference holds only until the next sound is added.
  std::string& note(const char* sign, int value, const marlo::SynthVoice& voice) {
    return manager_.sounds_.emplace_back(sign + std::to_string(value) + " t" + std::to_string(voice.track));
  }

  RecordingManager& manager_;
};

RecordingManager::RecordingManager(const std::vector<Track>& tracks) : AbstractScoreManager(true) {
  player->synth = std::make_unique<Synth>(*this);
  // Starting to play takes a step of its own; this keeps the wall clock out of it.
  player->frameTimeMs = 1;
  if (!tracks.empty()) add(songOfTracks(tracks));
}

void RecordingManager::step(double frameMs) {
  const double usual = std::exchange(player->frameTimeMs, frameMs);
  player->frameStep();
  player->frameTimeMs = usual;
}

void RecordingManager::stepTo(double scoreTimeMs) {
  // Ends when a frame leaves the clock where it was; starting from -1 lets a clock at 0 pass the
  // first test.
  for (double before = -1; before < player->scoreTimeMs() && player->scoreTimeMs() < scoreTimeMs;) {
    before = player->scoreTimeMs();
    // Dividing by the ratio turns score time into frame time: at 0.5, the last 4 ms need a frame
    // of 8, while 30 ms would need 60 and get the limit of 10.
    step(std::min(10.0, (scoreTimeMs - before) / player->speedRatio()));
  }
}

std::vector<std::string> RecordingManager::takeSounds() { return std::exchange(sounds_, {}); }

void RecordingManager::gameNoteScore(const marlo::ScoreReport& report) {
  AbstractScoreManager::gameNoteScore(report);
  reports.push_back(report);
}

void RecordingManager::markTick(unsigned tick, CANVAS_COLOR color, int mark) {
  AbstractScoreManager::markTick(tick, color, mark);
  markedTicks.emplace_back(tick, color);
}

}  // namespace test
