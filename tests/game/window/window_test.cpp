#include <gmock/gmock.h>

#include <chrono>
#include <complex>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <span>
#include <thread>

#include "core/base/files.h"
#include "tests/support/game/test_assets.h"
#include "tests/support/game/virtual_display.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRockSong = 8;
constexpr int kMostPlays = 5;
constexpr int kOcarina = 79;
constexpr int kDesignPointsPerPixel = 4;
constexpr double kSampleRate = 48000;

/// The real program in a real window. Nothing here counts on speed: an input is repeated until the
/// program's log shows that it has arrived, since a fade drops whatever comes during it.
class RealWindow : public testing::Test {
 protected:
  void start() {
    // The program takes its assets from beside its own folder.
    const std::string program = assets.root() / "bin/plinkoro";
    std::filesystem::create_directory(assets.root() / "bin");
    std::filesystem::copy_file(GAME_PROGRAM, program);
    game.emplace(std::vector<std::string>{"sh", "-c", "exec \"$@\" 2>\"$0\"", files / "log", program,
                                          "--verbose", "--window", "384x559", "--data-dir", files / "data"},
                 std::map<std::string, std::string>{{"DISPLAY", display.name()},
                                                    {"SDL_VIDEODRIVER", "x11"},
                                                    // The graphics driver and D-Bus keep memory to the end.
                                                    {"LSAN_OPTIONS", "detect_leaks=0"},
                                                    {"SDL_AUDIODRIVER", "disk"},
                                                    {"SDL_DISKAUDIOFILE", files / "sound"},
                                                    {"PLINKORO_HTTPS_BASE", "https://127.0.0.1:1"}});
    ASSERT_TRUE(until("first frame", {}));
    window = xdotool({"search", "--name", "^Plinkoro$"});
    ASSERT_NE(window, "");
    xdotool({"windowfocus", window});
  }

  std::string xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    test::ChildProcess tool(arguments, {{"DISPLAY", display.name()}});
    const std::string answer = tool.readLine().value_or("");
    tool.wait();
    return answer;
  }

  /// At a place in design points.
  std::vector<std::string> click(int x, int y) const {
    return {"mousemove",
            "--window",
            window,
            std::to_string(x / kDesignPointsPerPixel),
            std::to_string((2237 - y) / kDesignPointsPerPixel),
            "click",
            "1"};
  }

  std::string log() const { return read_whole_file(files / "log"); }

  testing::AssertionResult until(const std::function<bool()>& done,
                                 const std::vector<std::string>& input) const {
    const auto deadline = std::chrono::steady_clock::now() + 150s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return testing::AssertionFailure() << log();
      if (!input.empty()) xdotool(input);
      std::this_thread::sleep_for(100ms);
    }
    return testing::AssertionSuccess();
  }

  /// Looks only at what has been logged since the text that was awaited before.
  testing::AssertionResult until(const char* logged, const std::vector<std::string>& input) {
    const size_t from = logPlace;
    return until([&] { return (logPlace = log().find(logged, from)) != std::string::npos; }, input);
  }

  /// The left channel of what has been played so far.
  std::vector<double> sound() const {
    const std::string bytes = read_whole_file(files / "sound");
    std::vector<double> samples;
    for (size_t frame = 0; frame + 4 <= bytes.size(); frame += 4) {
      int16_t left = 0;
      std::memcpy(&left, &bytes[frame], sizeof left);
      samples.push_back(left);
    }
    return samples;
  }

  test::TempFolder files;
  test::TestAssets assets;
  test::VirtualDisplay display;
  std::optional<test::ChildProcess> game;
  std::string window;
  size_t logPlace = 0;
};

/// For how long one pitch makes up most of the sound.
double secondsOfPitch(std::span<const double> samples, double hertz) {
  constexpr size_t kWindow = 960;
  double seconds = 0;
  for (size_t start = 0; start + kWindow <= samples.size(); start += kWindow) {
    std::complex<double> atPitch;
    double energy = 0;
    for (size_t index = 0; index < kWindow; ++index) {
      const double sample = samples[start + index];
      atPitch +=
          sample * std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(index) / kSampleRate);
      energy += sample * sample;
    }
    const bool isAudible = energy > 30 * 30 * kWindow;
    if (isAudible && 2 * std::norm(atPitch) / kWindow > 0.5 * energy) seconds += kWindow / kSampleRate;
  }
  return seconds;
}

TEST_F(RealWindow, IsPlayedByMouseAndKeysFromTheTitleToTheResultsWithMusic) {
  // The first lane is never empty, so D hits whenever it comes. The ocarina holds an A of 880 Hz.
  std::string eighths;
  for (int note = 0; note < 16; ++note) eighths += "c8 ";
  assets.setSheet(kRockSong, test::songContainer({{R"({ \tempo 4 = 120 )" + eighths + "}"},
                                                  {R"({ \tempo 4 = 120 a''1 a''1 })", kOcarina}}));
  ASSERT_NO_FATAL_FAILURE(start());

  // The first genre and, on its map, the first song both cover this place.
  ASSERT_TRUE(until("rhythm_scene_", click(768, 1420)));
  // A starved machine may let the whole song pass before a key, or the SoundFont, has arrived.
  bool scored = false;
  bool heard = false;
  for (int play = 0; play < kMostPlays && !(scored && heard); ++play) {
    if (play > 0) {
      ASSERT_TRUE(until("rhythm_scene_", click(460, 332))) << "the play button of the high scores";
    }
    const size_t samplesBefore = sound().size();
    ASSERT_TRUE(until("playerStopCallback", {"key", "d"}));
    // Escape leads nowhere from the results, and the name box goes on listening.
    ASSERT_TRUE(until("\"username\"", {"key", "A", "Escape", "Return"}));
    const std::vector<double> all = sound();
    heard = secondsOfPitch(std::span(all).subspan(samplesBefore), 880) > 0.5;
    scored = testing::Value(log(), testing::ContainsRegex("\"score\": [1-9][0-9]+, .*\"username\": \"A"));
  }
  EXPECT_TRUE(scored) << log();
  EXPECT_TRUE(heard);

  // Escape leads to the map, to the title, and out.
  std::jthread escapes([this](std::stop_token stop) {
    until([&] { return stop.stop_requested(); }, {"key", "Escape"});
  });
  EXPECT_EQ(game->wait(), 0) << log();
}

}  // namespace
