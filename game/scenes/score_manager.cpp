#include "game/scenes/score_manager.h"

#include "audio/soundfont_driver.h"
#include "core/base/log_repeats.h"
#include "core/base/numbers.h"
#include "core/view/score_gui.h"
#include "game/canvas/canvas.h"
#include "game/scenes/instrument_scene.h"
#include "platform/engine/engine.h"

namespace marlo {
namespace {

/// Stands in until the play screen brings its own.
std::shared_ptr<Canvas> defaultCanvas() { return std::make_shared<Canvas>(854, 480, ""); }

}  // namespace

ScoreManager::ScoreManager()
    : AbstractScoreManager(true, SoundOutput{&soundFontDriver(), engine::files().writableFolder()}) {
  options->canvasFactory = [](unsigned width, unsigned height, const std::string& id) {
    return std::make_shared<Canvas>(width, height, id);
  };
  setupInstrumentCanvas(defaultCanvas(), defaultCanvas());
}

void ScoreManager::drawScore() {
  const std::shared_ptr<ScoreGui> view = getScoreToDraw();
  if (!view) return;
  const LogRepeats repeats;
  resetStats();
  beforeDraw();
  const int width = options->marginLeft + options->marginRight + options->width;
  scoreCanvas = std::make_shared<Canvas>(width, truncated<uint32_t>(layoutHeight), "");
  // At any other scale, the layout that beforeDraw has just made is not the one to draw.
  if (std::exchange(options->scale, 1.0f) != 1.0f) view->prepareDrawing(options);
  view->drawLines(scoreCanvas, nullptr, nullptr);
}

void ScoreManager::gameNoteScore(const ScoreReport& report) {
  if (listeningScene) listeningScene->gameNoteScore(report);
}

void ScoreManager::playerStopCallback() {
  if (listeningScene) listeningScene->playerStopCallback();
}

}  // namespace marlo
