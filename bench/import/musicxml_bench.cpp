// What a MusicXML file costs, in bare XML parses of it. For a long piece, loading it to a set-up song
// with its events should take at most 12, and laying out and drawing all its parts at most 25 more.
//
//   musicxml_bench FILE [benchmark options]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <pugixml.hpp>

#include "bench/warm_heap.h"
#include "core/base/files.h"
#include "core/base/log.h"
#include "core/import/musicxml/music_xml.h"
#include "core/layout/options.h"
#include "core/view/score_gui.h"
#include "tests/support/score_svg/score_svg.h"

namespace {

using namespace marlo;

constexpr int kPageWidth = 1200;

void parse(const std::string& text) {
  pugi::xml_document document;
  benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
}

std::shared_ptr<Scores> load(const std::string& text) {
  MusicXML reader;
  reader.load_from_content(text);
  return reader.hasMusic() ? reader.get_scores() : nullptr;
}

void draw(const Scores& song) {
  for (const auto& part : song.parts) {
    ScoreGui view(part);
    const auto canvas = test::drawOnSvg(view, std::make_shared<Options>(1.0f, kPageWidth, kPageWidth));
    benchmark::DoNotOptimize(canvas->svg());
  }
}

template <typename Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The three steps take turns, so that a busy machine slows them alike. Each reports its best round.
void ImportAndDraw(benchmark::State& state, const std::string& text) {
  double parsing = HUGE_VAL;
  double loading = HUGE_VAL;
  double drawing = HUGE_VAL;
  for (auto _ : state) {
    std::shared_ptr<Scores> song;
    parse(text);  // Brings the text back into the processor's cache.
    parsing = std::min(parsing, millisecondsOf([&] { parse(text); }));
    loading = std::min(loading, millisecondsOf([&] { song = load(text); }));
    drawing = std::min(drawing, millisecondsOf([&] { draw(*song); }));
  }
  state.counters = {{"parse_ms", parsing},
                    {"load_ms", loading},
                    {"draw_ms", drawing},
                    {"load/parse", loading / parsing},
                    {"draw/parse", drawing / parsing}};
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  keepHeapWarm();
  setLogSink([](LogLevel, const std::string&) {});

  const std::string text = argc == 2 ? read_whole_file(argv[1]) : "";
  if (!load(text)) {
    std::cerr << "Usage: musicxml_bench FILE, with a MusicXML file that holds music\n";
    return 2;
  }
  benchmark::RegisterBenchmark("ImportAndDraw", ImportAndDraw, text)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
}
