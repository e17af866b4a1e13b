/*
 * Checks the analysis as a shared library: its hooks can be looked up by their plain names, and a
 * hook defined by the host program is the one that gets called.
 */
#include "core/analysis/hooks.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <vector>

#include "core/analysis/signal.h"

namespace {

std::vector<int> windowTimes;

}  // namespace

void timer_callback(int ms) { windowTimes.push_back(ms); }

TEST(SharedLibrary, ExportsTheHooksUnderPlainNames) {
  void* library = dlopen(LIBRARY_FILE, RTLD_NOW);
  ASSERT_NE(library, nullptr);
  for (const char* hook : {"fft_init_external", "fft_delete_external", "fft_external", "tuner_callback",
                           "timer_callback", "learning_callback"}) {
    EXPECT_NE(dlsym(library, hook), nullptr) << hook;
  }
  dlclose(library);
}

TEST(SharedLibrary, CallsTheOneHookThatItsHostReplaces) {
  marlo::signal::constructor();
  const std::vector<float> twoWindows(3200);
  marlo::signal::process_from_float(twoWindows.data(), 3200);
  // The second window begins 1600 samples after the first, which is 200 ms at 8000 Hz.
  EXPECT_THAT(windowTimes, testing::ElementsAre(0, 200));
}
