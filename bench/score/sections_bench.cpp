// The section finder should take well under a second on 5,000 slices.

#include <benchmark/benchmark.h>

#include <random>

#include "core/base/log.h"
#include "tests/support/songs/song_builder.h"

namespace {

constexpr int kSlices = 5000;

/// The argument is the length of the tune that the song repeats; 1 makes every window match.
void FindSections(benchmark::State& state) {
  marlo::setLogSink([](marlo::LogLevel, const std::string&) {});
  test::SongBuilder builder;
  auto staff = builder.part();
  std::minstd_rand random;
  for (int slice = 0; slice < kSlices; ++slice) {
    if (slice % state.range(0) == 0) random.seed(1);
    staff.note(60 + static_cast<int>(random() % 24), 8);
  }
  const auto song = builder.build();
  for (auto _ : state) {
    state.PauseTiming();
    const auto copy = song->clone();
    copy->init(true, false);
    state.ResumeTiming();
    copy->findSections();
  }
}
BENCHMARK(FindSections)->Arg(1)->Arg(500)->Arg(2000)->Arg(kSlices)->Unit(benchmark::kMillisecond);

}  // namespace
