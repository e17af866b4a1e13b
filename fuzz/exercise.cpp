#include "fuzz/exercise.h"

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

using marlo::AbstractScoreManager;

constexpr int kFrames = 40;
constexpr double kFrameMs = 170;

// Nearly every input is reported as faulty, which would bury the fuzzer's own output.
[[maybe_unused]] const bool kSilenced = [] {
  marlo::setLogSink([](marlo::LogLevel, const std::string&) {});
  static const std::ios_base::Init streams;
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

void playFrames(AbstractScoreManager& manager) {
  manager.play();
  manager.player->frameTimeMs = kFrameMs;
  for (int frame = 0; frame < kFrames; ++frame) {
    manager.player->frameStep();
    manager.tapOnInstrumentView({{static_cast<float>(frame % 4 * 200 + 100), 700}});
    manager.tapOnInstrumentView({});
  }
  manager.stop();
}

void play(AbstractScoreManager& manager) {
  manager.setupInstrumentCanvas(std::make_shared<marlo::BlankCanvas>(),
                                std::make_shared<marlo::BlankCanvas>());
  manager.selectGuitarTab();
  playFrames(manager);
  manager.rhythmMode();
  playFrames(manager);
}

}  // namespace

void exerciseSong(const std::function<void(AbstractScoreManager& manager)>& load) {
  AbstractScoreManager manager(true);
  if (!succeeds([&] { load(manager); }) && manager.scores) std::abort();
  if (!manager.scores) return;

  const std::shared_ptr<marlo::Score> part = manager.scores->parts.at(0);
  manager.displayStaffTab();
  test::drawOnSvg(*manager.scoreView, manager.options);
  succeeds([&] { part->lily(false, false); });
  succeeds([&] { marlo::memdump(*part); });
  manager.selectTrack(static_cast<unsigned>(manager.scores->parts.size()) - 1);
  play(manager);
}

void exerciseFile(const std::string& content, const std::string& extension) {
  exerciseSong([&](AbstractScoreManager& manager) { marlo::convertFromString(manager, content, extension); });
}

}  // namespace fuzz
