/*
 * Starts the game and passes the engine's life cycle events on to the controller. Creating the
 * application connects the core's log to the platform's, so that messages from the launch already
 * arrive there. The launch then prepares the view, copies the SoundFont and opens a screen chosen
 * by the start mode. Going to the background and coming back stop and restart the animation before
 * the controller is told.
 */
#include "game/application.h"

#include "core/base/log.h"
#include "core/player/synth_driver.h"
#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace {

constexpr engine::Size kDesignSize{1536, 2237};
constexpr int kFirstRockSong = 8;

/// The synthesizer needs a real file. A copy that fails leaves the one from the last launch.
void copySoundFont() {
  const std::string name = marlo::kSoundFontFileName;
  const auto bytes = engine::files().readAsset("common/" + name);
  // An empty asset counts as unreadable too, so it does not overwrite a usable copy from an
  // earlier launch.
  if (!bytes || bytes->empty()) {
    MARLO_WARNING("cannot read the SoundFont asset " + name);
  } else if (!engine::files().writeFile(name, *bytes)) {
    MARLO_WARNING("cannot copy the SoundFont to " + engine::files().writableFolder());
  }
}

}  // namespace

std::unique_ptr<engine::Application> engine::createApplication() {
  logging::debug("main", "Plinkoro is starting");
  marlo::setLogSink([](marlo::LogLevel level, const std::string& line) {
    (level == marlo::LogLevel::Warning ? logging::warning : logging::info)("", line);
  });
  return std::make_unique<GameApplication>();
}

GameApplication::~GameApplication() {
  MarloController::destroyInstance();
  SongBook::destroyInstance();
}

void GameApplication::configureGLContext() {
  engine::director().setSurfaceFormat(
      {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::onLaunched() {
  engine::Director& director = engine::director();
  // The engine may already have a view, and then that one is kept.
  if (!director.hasView()) director.openView("Plinkoro");
  director.setFrameInterval(1.0f / 60);
  director.setDesignSize(kDesignSize);
  MARLO_INFO("init GameApplication");
  MarloController::instance()->logGoogleAnalytics("marlorhythm");
  // First, since a start mode may play a song at once.
  copySoundFont();
  openFirstScreen();
  return true;
}

void GameApplication::openFirstScreen() const {
  MarloController& controller = *MarloController::instance();
  // The genre is stored before the scene opens, in both shortcuts. Any other start mode, including
  // the empty default, leads to the first scene.
  if (startMode_ == "map_rock") {
    g_genre = "Rock";
    controller.openRhythmMapScene(g_genre);
  } else if (startMode_ == "play") {
    g_genre = "Rock";
    controller.openRhythmRhythmScene(kFirstRockSong, false);
  } else {
    controller.openRhythmFirstScene();
  }
}

void GameApplication::onEnterBackground() {
  engine::director().stopAnimation();
  MARLO_INFO("ENTER BACKGROUND IN GameApplication Info");
  MarloController::instance()->enterBackground();
}

void GameApplication::onEnterForeground() {
  engine::director().startAnimation();
  MarloController::instance()->enterForeground();
}
