/*
 * Checks the calls that leave the game for the device: analytics, notifications, sharing, links
 * and the device id, and also the server address in the build settings. The bridge tests run on a
 * headless engine whose Java side records each call, so they compare recorded arguments, log lines
 * or opened addresses. Some of them take methods or the whole runtime away to see how a bridge
 * copes.
 */
#include <gmock/gmock.h>

#include "game/bridges/analytics_tracker.h"
#include "game/bridges/device_info.h"
#include "game/bridges/local_notification.h"
#include "game/bridges/share_service.h"
#include "game/bridges/sibling_apps.h"
#include "game/build_settings.h"
#include "tests/support/engine/device_log.h"
#include "tests/support/engine/headless_engine.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

class Bridges : public testing::Test {
 protected:
  // Declared before host, which is built on its path and destroyed first.
  test::TempFolder folder;
  test::HeadlessEngine host{folder.path()};
};

TEST_F(Bridges, LogLevelsAreTranslatedForTheJavaSide) {
  // Levels 0 to 5 arrive as 3, 3, 2, 1, 0, 3, so the two scales run in opposite directions in the
  // middle and both ends fall back to 3.
  for (const int level : {0, 1, 2, 3, 4, 5})
    AnalyticsTracker().setLogLevel(static_cast<AnalyticsLogLevel>(level));
  EXPECT_THAT(host.java().callsOf("setLogLevel"), ElementsAre("3", "3", "2", "1", "0", "3"));
}

TEST_F(Bridges, MissingMethodsAreLoggedAndSkipped) {
  java::setRuntime(nullptr);
  const test::DeviceLog log;
  AnalyticsTracker().sendScreen("title");
  AnalyticsTracker().setDispatchInterval(5);
  LocalNotification::show("text", 1, 1);
  LocalNotification::cancel(1);
  shareIntent("text");
  EXPECT_THAT(log.lines(),
              ElementsAre(": marlo sendScreen", ": marlo sendScreen0",
                          "GoogleAnalyticsJni: marlo Failed to find static method of sendScreen",
                          "GoogleAnalyticsJni: Failed to find static method of setDispatchInterval",
                          "marlo_LocalNotification: LocalNotification::show",
                          "marlo_LocalNotification: Failed to find static method of show",
                          testing::HasSubstr("shareIntent")));
}

TEST_F(Bridges, TheDeviceIdIsAskedForUntilThereIsOne) {
  DeviceInfo device;
  // A failed lookup must not be remembered, or the next call could not find the id.
  host.java().missingMethods = {"GetId"};
  EXPECT_EQ(device.getDeviceId(), "");
  host.java().missingMethods.clear();
  EXPECT_EQ(device.getDeviceId(), "test-device");
  // The first id found is kept, so this later change goes unnoticed.
  host.java().deviceId = "another";
  EXPECT_EQ(device.getDeviceId(), "test-device");
}

TEST_F(Bridges, LinksCarryThePackageAndTheReferrer) {
  SiblingApps& apps = *SiblingApps::instance();
  apps.init("plinkoro");
  apps.openTickorraStore();
  // An unknown name opens nothing: three calls leave two addresses.
  apps.openApp("Unknown");
  apps.openCorvane("0a1b");
  EXPECT_THAT(host.device().openedUrls,
              ElementsAre(build_settings::storeBase() +
                              "/store/apps/details?id=" + build_settings::tickorraIds().package +
                              "&referrer=utm_source%3Dcorvane%26utm_medium%3Dplinkoro",
                          build_settings::webBase() + "/sheet-music-tabs/a/t/0a1b"));
}

TEST(BuildSettings, TheEnvironmentOverridesTheServer) {
  // Cleared first so that built holds the address used without an override.
  unsetenv("PLINKORO_HTTPS_BASE");
  const std::string built = build_settings::httpsBase();
  // The final slash is dropped from the result.
  setenv("PLINKORO_HTTPS_BASE", "https://scores.example:9/", 1);
  EXPECT_EQ(build_settings::httpsBase(), "https://scores.example:9");
  setenv("PLINKORO_HTTPS_BASE", "", 1);
  EXPECT_EQ(build_settings::httpsBase(), built);
}

}  // namespace
