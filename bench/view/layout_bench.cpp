// Layout and drawing must grow in step with the song: 100,000 notes may cost 13 times what 10,000 do.

#include <benchmark/benchmark.h>

#include "bench/warm_heap.h"
#include "core/io/lily/lily_reader.h"
#include "core/score/scores.h"
#include "tests/support/score_svg/score_svg.h"

namespace {

// Times building a view of a song's first part and drawing it as SVG, for each pair of length and
// display mode. The song is parsed once, outside the timing, but each round makes a new ScoreGui.
void layoutAndDraw(benchmark::State& state) {
  keepHeapWarm();

  // The bar below holds 2 + 4 + 3 + 1 notes, counting the chord as three, so 10,000 notes make
  // 1,000 bars.
  constexpr int kNotesInBar = 10;
  std::string text = "{ \\key d \\major ";
  for (int notes = 0; notes < state.range(0); notes += kNotesInBar) {
    text += "d'8( fis') a'16 b' c'' d'' <e' g' b'>4-. e''4 ";
  }
  const auto song = marlo::convert_from_lily(text + "}", "", 0);
  const auto options = std::make_shared<marlo::Options>(1.0f, 800, 800);
  options->display = static_cast<marlo::DisplayMode>(state.range(1));
  const auto run = [&] {
    marlo::ScoreGui view(song->parts.front());
    benchmark::DoNotOptimize(test::drawOnSvg(view, options));
  };
  // Untimed, so that the timed rounds find the heap already grown.
  run();
  for (auto _ : state) run();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(layoutAndDraw)
    ->ArgNames({"notes", "display"})
    ->ArgsProduct({{10'000, 100'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
