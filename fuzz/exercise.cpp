/*
 * Puts a loaded song through drawing, export and playback so that a fuzzer can find crashes. The
 * loader runs first, and nothing else happens unless it leaves scores in the manager. The first
 * part is then drawn and written out, the last track is selected, and the song is played twice,
 * the second time in rhythm mode. Steps wrapped in succeeds() may fail with a MarloException;
 * other exceptions pass through and end the run.
 */
#include "fuzz/exercise.h"

#include <array>
#include <cstdlib>
#include <iostream>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/canvas/blank_canvas.h"
#include "core/dump/dump.h"
#include "core/io/import_entry.h"
#include "core/score/scores.h"
#include "tests/support/score_svg/score_svg.h"

namespace fuzz {
namespace {

using Manager = marlo::AbstractScoreManager;

constexpr int kFrames = 40;
constexpr double kFrameMs = 170;

// Nearly every input is reported as faulty, which would bury the fuzzer's own output.
[[maybe_unused]] const bool kSilenced = [] {
  marlo::setLogSink([](marlo::LogLevel, const std::string&) {});
  // This runs during static initialisation, and the Init object makes sure that the standard
  // streams exist before their state is set.
  static const std::ios_base::Init streams;
  // With failbit set, later output to the stream is discarded.
  std::cout.setstate(std::ios::failbit);
  std::cerr.setstate(std::ios::failbit);
  return true;
}();

bool succeeds(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const MarloException&) {
    return false;
  }
}

void playFrames(Manager& manager) {
  manager.play();
  manager.player->frameTimeMs = kFrameMs;
  for (int frame = 0; frame < kFrames; ++frame) {
    manager.player->frameStep();
    // The touch moves through x = 100, 300, 500 and 700 and is lifted again by the empty list
    // within the same frame.
    manager.tapOnInstrumentView({{static_cast<float>(frame % 4 * 200 + 100), 700}});
    manager.tapOnInstrumentView({});
  }
  manager.stop();
}

/// What a user may do with a song before playing it. To keep the runs short, an input gets one of them.
constexpr auto kPreparations = std::to_array<void (*)(Manager&)>({
    [](Manager& manager) { manager.selectGuitarTab(); },
    [](Manager& manager) { manager.selectPiano(); },
    [](Manager& manager) { manager.selectGuitar(); },
    [](Manager& manager) { manager.selectDrums(); },
    [](Manager& manager) { manager.selectAllTracks(); },
    [](Manager& manager) { manager.changeTranspo(-5); },
    [](Manager& manager) { manager.ukulelize(); },
    [](Manager& manager) { manager.monophonicy(0, 1, 48, 72, true, {}); },
    [](Manager& manager) { manager.heroModePracticeWithPiano(); },
    [](Manager& manager) { manager.tapOnProgressView(700, 0); },
});

void play(Manager& manager, size_t variant) {
  manager.setupInstrumentCanvas(std::make_shared<marlo::BlankCanvas>(),
                                std::make_shared<marlo::BlankCanvas>());
  manager.setupProgressCanvas(std::make_shared<marlo::BlankCanvas>());
  // The remainder picks the entry, so a variant of 23 takes the one at index 3, selectDrums. A
  // refused preparation is ignored, and the song is played anyway.
  succeeds([&] { kPreparations[variant % kPreparations.size()](manager); });
  playFrames(manager);
  manager.rhythmMode();
  playFrames(manager);
}

}  // namespace

void exerciseSong(size_t variant, const std::function<void(Manager& manager)>& load) {
  Manager manager(true);
  // A failed load that still leaves scores behind breaks the loader's contract, so it counts as a
  // crash.
  if (!succeeds([&] { load(manager); }) && manager.scores) std::abort();
  if (!manager.scores) return;

  // Scores without parts make at() throw std::out_of_range, which is not caught here. Below this
  // line there was at least one part, so the last track's index does not wrap round.
  const std::shared_ptr<marlo::Score> part = manager.scores->parts.at(0);
  manager.displayStaffTab();
  test::drawOnSvg(*manager.scoreView, manager.options);
  succeeds([&] { part->lily(false, false); });
  succeeds([&] { marlo::memdump(*part); });
  manager.selectTrack(static_cast<unsigned>(manager.scores->parts.size()) - 1);
  play(manager, variant);
}

void exerciseFile(const std::string& content, const std::string& extension) {
  exerciseSong(content.size(),
               [&](Manager& manager) { marlo::convertFromString(manager, content, extension); });
}

}  // namespace fuzz
