/*
 * Runs the game on the desktop, from the parsed command line to the exit status. After the setup,
 * a loop waits for the next frame, advances the engine, handles the window's events and then draws
 * and presents, until the director is quitting. Errors travel as exceptions up to runProgram,
 * which prints them.
 */
#include "platform/desktop/program.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/desktop/command_line.h"
#include "platform/desktop/frame_clock.h"
#include "platform/desktop/window.h"
#include "platform/java/desktop_runtime.h"
#include "platform/log/log.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCannotRun = 1;
constexpr int kWrongUsage = 2;
constexpr float kBackgroundInterval = 0.1f;

// Starts from the executable and not from the working directory: /opt/game/bin/plinkoro leads to
// /opt/game/assets.
std::string assetFolder() {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  if (!std::filesystem::is_directory(folder))
    throw std::runtime_error("the assets are missing: " + folder.string());
  return folder.string();
}

void runFrames(engine::Engine& engine, Window& window, Clock::time_point launch) {
  const engine::Director& director = engine.director();
  FrameClock clock;
  bool isFirst = true;
  while (!director.isQuitting()) {
    // Remembered from before the events, which may stop or start the animation during this pass.
    const bool wasAnimating = director.isAnimating();
    const float seconds = clock.beginFrame(wasAnimating ? director.frameInterval() : kBackgroundInterval);
    // Touches are judged against the song's clock, so that moves on first.
    engine.advance(seconds);
    window.handleEvents();
    // Without this, the first frame after a pause would count the paused time as its own, and
    // could wait out the rest of the slow interval.
    if (!wasAnimating) clock.skip();
    // Leaves out endWork too, so passes that draw nothing do not distort the report.
    if (!director.isAnimating()) continue;
    window.draw();
    clock.endWork();
    window.present();
    if (std::exchange(isFirst, false)) {
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launch);
      logging::debug("desktop", "first frame after " + std::to_string(wait.count()) + " ms");
    }
  }
}

void run(const CommandLine& line, const ApplicationFactory& createApplication) {
  const Clock::time_point launch = Clock::now();
  logging::setVerbose(line.verbose);
  // A server that hangs up must fail the request, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  // Locals are destroyed in reverse: the window goes first, then the engine it refers to, and last
  // the display, whose destructor shuts SDL down.
  const Display display;
  engine::Engine engine(
      {assetFolder(), line.dataFolder, line.window, engine::makeNetworkClient(), makeDevice()});
  java::setRuntime(std::make_shared<java::DesktopRuntime>());
  // Has to precede the window, whose constructor reads the surface format and the title that the
  // application sets while launching.
  if (!engine.launch(createApplication())) throw std::runtime_error("the game could not start");
  Window window(engine, line.window);
  runFrames(engine, window, launch);
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, const ApplicationFactory& createApplication) {
  // Still empty in the handler when the parsing itself threw; that tells wrong usage, status 2,
  // from a failed run, status 1.
  std::optional<CommandLine> line;
  try {
    line = parseCommandLine(arguments);
    if (line->help) {
      std::cout << kUsage;
    } else {
      run(*line, createApplication);
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "plinkoro: " << error.what() << (line ? "\n" : "\nTry --help.\n");
    return line ? kCannotRun : kWrongUsage;
  }
}

}  // namespace desktop
