// The game's targets, on the real songs and in a real window on a virtual display.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "assets/songs/catalogue_rows.h"
#include "game/catalogue/song_book.h"
#include "game/catalogue/stored_keys.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/map_scene.h"
#include "platform/desktop/window.h"
#include "tests/support/game/game_driver.h"
#include "tests/support/game/virtual_display.h"
#include "tests/support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSongCount = songs::kCatalogue.size();
constexpr engine::Size kWindowSize{667, 972};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void reportSpread(benchmark::State& state, std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["max_ms"] = milliseconds.back();
}

void useVirtualDisplay() {
  static const test::VirtualDisplay display;
  setenv("DISPLAY", display.name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// The game in a window, with every song unlocked and the tutorial behind it.
struct OpenGame {
  OpenGame() {
    engine::settings().setBool(stored::kTutorial, false);
    for (int index = 0; index < kSongCount; ++index) game.song(index).unlock();
  }

  void show() {
    window.draw();
    window.present();
  }

  test::TempFolder data;
  desktop::Display display;
  test::GameDriver game{data.path()};
  desktop::Window window{game.engine(), kWindowSize};
};

/// From the start of the process to its first frame. Target: 1 s.
void launch(benchmark::State& state) {
  useVirtualDisplay();
  std::vector<double> times;
  for (auto _ : state) {
    const test::TempFolder data;
    const auto start = Clock::now();
    test::ChildProcess program(
        {"sh", "-c", "exec \"$@\" 2>&1", "sh", GAME_PROGRAM, "--verbose", "--data-dir", data.path()});
    while (program.readLine().value().find("first frame") == std::string::npos) {
    }
    times.push_back(millisecondsSince(start));
  }
  reportSpread(state, times);
}
BENCHMARK(launch)->Iterations(5)->Unit(benchmark::kMillisecond);

/// From the tap to a play screen whose song is loaded, for each song. Target: 50 ms.
void loadSong(benchmark::State& state) {
  useVirtualDisplay();
  OpenGame open;
  std::vector<double> times;
  int index = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    MarloController::instance()->openRhythmRhythmScene(index++, true);
    times.push_back(millisecondsSince(start));
    open.game.settle();
    open.game.goBack();
  }
  reportSpread(state, times);
}
BENCHMARK(loadSong)->Iterations(kSongCount)->Unit(benchmark::kMillisecond);

/// All of a frame but presenting it, taps and drawing included, while the bot plays a song. Target: 1 ms
/// at the 99th percentile.
void playFrames(benchmark::State& state) {
  useVirtualDisplay();
  OpenGame open;
  std::vector<double> times;
  for (auto _ : state) {
    open.game.startSong(static_cast<int>(state.range(0)));
    open.show();
    auto start = Clock::now();
    open.game.playFrame = [&] {
      open.game.step();
      open.window.handleEvents();
      open.window.draw();
      times.push_back(millisecondsSince(start));
      open.window.present();
      start = Clock::now();
    };
    open.game.playToTheEnd();
  }
  reportSpread(state, times);
}
BENCHMARK(playFrames)->ArgName("song")->Arg(0)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

double residentMegabytes() {
  malloc_trim(0);
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Fifty songs in a row, from the title to the high scores, with a frame drawn each second. Target: level.
void memory(benchmark::State& state) {
  useVirtualDisplay();
  OpenGame open;
  int frame = 0;
  open.game.playFrame = [&] {
    open.game.step();
    if (++frame % 60 == 0) open.show();
  };
  int played = 0;
  for (auto _ : state) {
    open.game.startSong(played);
    open.game.playToTheEnd();
    open.show();
    open.game.confirmName(played == 0 ? "Bot" : "");
    open.show();
    if (++played % 10 == 0) state.counters["MB_after_" + std::to_string(played)] = residentMegabytes();
  }
}
BENCHMARK(memory)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
