/*
 * Tests the desktop shell: command line, exit codes, log output and the runtime that answers Java
 * calls. Whole program runs happen in a child process, where exit code and stderr text are
 * compared. Environment variables, the verbose flag and the Java runtime belong to the whole
 * process, so a value set by one test outlives it unless it is put back.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/desktop/command_line.h"
#include "platform/desktop/program.h"
#include "platform/java/desktop_runtime.h"
#include "platform/log/log.h"
#include "tests/support/engine/headless_engine.h"
#include "tests/support/temp_folder.h"

namespace desktop {
namespace {

TEST(CommandLine, ReadsItsOptionsAndFindsTheDataFolder) {
  const CommandLine line = parseCommandLine({"--window", "540x960", "--verbose", "--data-dir", "saves"});
  EXPECT_EQ(line.window, engine::Size(540, 960));
  EXPECT_TRUE(line.verbose);
  EXPECT_EQ(line.dataFolder, "saves");

  setenv("HOME", "/users/ada", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(parseCommandLine({}).dataFolder, "/data/plinkoro");
  // A relative XDG_DATA_HOME is ignored, so the folder falls back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(parseCommandLine({}).dataFolder, "/users/ada/.local/share/plinkoro");
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
  // A missing side, a trailing separator, zero, a negative width and a height beyond 32 bits must
  // all throw.
  for (const char* size : {"540", "540x", "x960", "540x960x", "0x0", "-540x960", "540x99999999999"}) {
    EXPECT_THROW(parseCommandLine({"--window", size}), std::invalid_argument) << size;
  }
  EXPECT_THROW(parseCommandLine({"--data-dir"}), std::invalid_argument);
  // EXPECT_EXIT runs this in a child; _exit turns the returned code into the child's exit status.
  EXPECT_EXIT(_exit(runProgram({"--fast"}, {})), testing::ExitedWithCode(2), "unknown option --fast");
}

TEST(Program, WithoutADisplaySaysSoAndExitsWith1) {
  const test::TempFolder folder;
  const auto run = [&] {
    // Runs only in the child, so the test process keeps its own display variables.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
      unsetenv(name);
    _exit(runProgram({"--data-dir", folder.path()}, {}));
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(1), "no display");
}

TEST(Log, ShowsOnlyWarningsUnlessVerboseAndNoControlCharacters) {
  testing::internal::CaptureStderr();
  logging::info("tag", "quiet");
  logging::warning("tag", "loud\x1B[2J");
  logging::setVerbose(true);
  logging::debug("", "all");
  logging::setVerbose(false);
  // The info line is dropped, the escape byte 0x1B becomes '?', and an empty tag leaves out the
  // "tag: " prefix.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tag: loud?[2J\nall\n");
}

TEST(DesktopRuntime, KeepsOneRandomDeviceIdAndSharesThroughTheClipboard) {
  const auto deviceIdIn = [](const test::TempFolder& folder) {
    // The engine lives for one call, so a repeated id can only come from what the folder stores.
    const test::HeadlessEngine engine(folder.path());
    return java::DesktopRuntime().call({"any/DeviceBridge", "GetId", "()Ljava/lang/String;"}, {}).value();
  };
  const test::TempFolder first;
  const test::TempFolder second;
  const std::string id = deviceIdIn(first);
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(deviceIdIn(first), id);
  EXPECT_NE(deviceIdIn(second), id);

  test::HeadlessEngine engine(first.path());
  java::setRuntime(std::make_shared<java::DesktopRuntime>());
  const java::Method share{"any/GameActivity", "shareIntent", "(Ljava/lang/String;)V"};
  EXPECT_TRUE(java::callStatic(share, {std::string("87%")}));
  EXPECT_EQ(engine.device().clipboard, "87%");
  EXPECT_FALSE(java::callStatic(share, {87})) << "the arguments do not fit the signature";
  EXPECT_FALSE(java::callStatic({"any/GameActivity", "finish", "()V"}));
}

}  // namespace
}  // namespace desktop
