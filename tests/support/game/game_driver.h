#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "tests/support/engine/headless_engine.h"

struct Song;

namespace marlo {
class ScorePlayer;
}

namespace test {

/// The whole game without a display, launched and worked by touches as a player would. An operation that
/// cannot be done on the screen that is showing throws, which fails the test.
class GameDriver : public HeadlessEngine {
 public:
  static constexpr int kAllChords = std::numeric_limits<int>::max();

  /// The arguments are those of HeadlessEngine.
  explicit GameDriver(const std::string& dataFolder, const std::string& assetFolder = "",
                      std::shared_ptr<engine::HttpClient> network = nullptr);

  template <class Screen>
  bool isOn() {
    return !all<Screen>().empty();
  }
  static const Song& song(int index);
  static int wallet();
  /// The player of the play screen.
  marlo::ScorePlayer& player();

  // Each of these also waits for the fade that it may start.

  /// Taps the topmost picture whose name ends so.
  void press(const std::string& pictureEnding);
  /// Drags the list until the label is within reach, and taps it.
  void choose(const std::string& text);
  void goBack();

  /// From any screen but the results.
  void goToTitle();
  /// Taps the song's genre on the title screen, and then the song.
  void chooseSong(int index);
  /// Gets to the play screen of an unlocked song, past its high scores and the tutorial.
  void startSong(int index);
  /// Hits the next chords on time with the lane keys.
  void hitChords(int count);
  /// Hits the first chords, lets the others pass, and waits for the results.
  void playToTheEnd(int chordsToHit = kAllChords);
  /// Types into the results screen's name box, and goes on to the high scores.
  void confirmName(const std::string& typed);

  /// Stands in for `step()` while a song is played; for a benchmark that wants to time the frames.
  std::function<void()> playFrame = [this] { step(); };

 private:
  bool isPlaying();
};

}  // namespace test
