// Variables must not make reading quadratic: 100,000 notes in 1,000 variables may cost at most 13 times
// what 10,000 notes in 100 do.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/warm_heap.h"
#include "core/io/lily/lily_reader.h"

namespace {

constexpr int kNotesPerVariable = 100;

/// Digits would end the name.
std::string variableName(int index) {
  std::string name = "phrase" + std::to_string(index);
  // Maps 0 to A, 1 to B and so on: phrase12 becomes phraseBC. Letters sort after '9' and stay as
  // they are.
  for (char& c : name) c = c <= '9' ? static_cast<char>('A' + (c - '0')) : c;
  return name;
}

// Defines each variable once and uses it once, so the text and its notes grow in step with the
// number of variables.
std::string textWith(int variables) {
  std::string definitions;
  std::string uses;
  for (int variable = 0; variable < variables; ++variable) {
    definitions += variableName(variable) + " = {";
    for (int note = 0; note < kNotesPerVariable; ++note) {
      // The square varies the melody: variable 0 begins c'8 d' g' e' e'8. Notes without a number
      // keep the last duration, so all are eighths.
      definitions +=
          std::string(" ") + "cdefgab"[(variable + note * note) % 7] + (note % 4 == 0 ? "'8" : "'");
    }
    definitions += " }\n";
    uses += "\\" + variableName(variable) + "\n";
  }
  return definitions + "{\n" + uses + "}\n";
}

void Read(benchmark::State& state) {
  // Built outside the timed loop, so that only the reading is measured.
  const std::string text = textWith(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(marlo::convert_from_lily_to_vec(text, "", 0));
}

void ReadAndSetUp(benchmark::State& state) {
  const std::string text = textWith(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(marlo::convert_from_lily(text, "", 0));
}

// The target compares the two rows: the time for 1000 divided by the time for 100.
BENCHMARK(Read)->ArgName("variables")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSetUp)->ArgName("variables")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  keepHeapWarm();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
