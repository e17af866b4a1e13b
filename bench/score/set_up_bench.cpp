// Setting a song up, with its timed events, grows in step with the song: 100,000 notes should cost at
// most 13 times what 10,000 do.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/warm_heap.h"
#include "tests/support/songs/song_builder.h"

namespace {

constexpr int kNotesPerPhrase = 20;

/// Two bars in each part, with a tie, a triplet and chords. Every eighth phrase is repeated.
void writePhrase(test::StaffBuilder& melody, test::StaffBuilder& bass, int number) {
  const bool repeated = number % 8 == 0;
  const int root = 48 + number % 12;
  if (repeated) {
    melody.startRepeat().dynamic(number % 16 == 0 ? "f" : "p");
    bass.startRepeat();
  }
  melody.notes({root + 12, root + 14, root + 16, root + 17, root + 19, root + 21}, 8).note(root + 19).tie();
  melody.note(root + 19)
      .notes({root + 17, root + 16, root + 14}, test::triplet(8))
      .notes({root + 16, root + 12});
  bass.chord({root, root + 4, root + 7}, 2).note(root, 2).chord({root, root + 5, root + 9}, 2).note(root, 2);
  if (repeated) {
    melody.endRepeat();
    bass.endRepeat();
  }
}

std::unique_ptr<test::SongBuilder> writtenSong(int64_t notes) {
  auto builder = std::make_unique<test::SongBuilder>();
  auto melody = builder->part();
  auto bass = builder->part(32);
  for (int phrase = 0; phrase < notes / kNotesPerPhrase; ++phrase) writePhrase(melody, bass, phrase);
  return builder;
}

/// With `freshPages` both sizes take their memory from the system, as a program does that loads one song.
/// Without, both reuse it, and the small song alone then fits the processor's cache.
void SetUpSong(benchmark::State& state, bool freshPages) {
  keepHeapWarm();
  // One round that is not timed takes the pages from the system.
  auto builder = writtenSong(state.range(0));
  builder->build();
  for (auto _ : state) {
    state.PauseTiming();
    builder.reset();
    if (freshPages) malloc_trim(0);
    builder = writtenSong(state.range(0));
    state.ResumeTiming();
    benchmark::DoNotOptimize(builder->build());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(SetUpSong, fresh_pages, true)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetUpSong, warm_heap, false)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
