#include <benchmark/benchmark.h>

#include <string>

#include "core/canvas/blank_canvas.h"
#include "tests/support/playback/recording_manager.h"

namespace {

/// One frame at 60 Hz with the rhythm lanes, averaged over a looping three-part song of so many minutes.
/// Target: under 50 microseconds, whatever the length.
void FrameStepWithLanes(benchmark::State& state) {
  const auto bars = [&](const std::string& bar) {
    return "\\repeat unfold " + std::to_string(state.range(0) * 30) + " { " + bar + " }";
  };
  marlo::AbstractScoreManager manager(true);
  manager.add(
      test::songOfTracks({{bars("c'16 d' e' f' g'8 <a' c''> b'16 a' g' f' e'8 d'")},
                          {bars("<c e g>8 q q q <d f a> q q q"), 24},
                          {bars("<c, fis,>8 fis, <d, fis,> fis, <c, fis,> fis, <d, fis,> fis,"), 128}}));
  manager.setupInstrumentCanvas(std::make_shared<marlo::BlankCanvas>(1536, 2237),
                                std::make_shared<marlo::BlankCanvas>(1536, 2237));
  manager.rhythmMode();
  manager.countIn = false;
  manager.loop = true;
  // Looping from the second tick leaves out the empty lead-in, which would flatter the short song.
  manager.selection = {manager.getNextTick(0), manager.getLastTick(), 0, true};
  manager.player->frameTimeMs = 1000.0 / 60;
  manager.back();
  manager.play();
  for (auto _ : state) manager.player->frameStep();
}
BENCHMARK(FrameStepWithLanes)->ArgName("minutes")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
