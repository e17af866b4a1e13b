/*
 * Runs the bridges against a real Java machine and checks the symbols that the built library
 * exports. The fixture starts the machine once and empties the Java record of calls before each
 * test. A test then calls bridges from C++ and compares the text that Java recorded, or lets Java
 * call back from another thread while the engine runs. The symbol test needs no Java machine and
 * opens the library directly.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <jni.h>

#include "game/bridges/analytics_tracker.h"
#include "game/bridges/device_info.h"
#include "game/bridges/java_classes.h"
#include "game/bridges/local_notification.h"
#include "game/bridges/share_service.h"
#include "game/bridges/sibling_apps.h"
#include "game/controller/marlo_controller.h"
#include "platform/engine/engine.h"
#include "platform/java/runtime.h"
#include "tests/support/temp_folder.h"

// A Java machine never frees its memory.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

/// Starts a Java machine whose activity loads the library. The calling thread is left unknown to it.
bool startJava() {
  std::vector<JavaVMOption> options;
  for (const char* text : {"-Djava.class.path=" JAVA_CLASSES, "-Djava.library.path=" LIBRARY_FOLDER,
                           "-Xcheck:jni", "-Xint", "-Xmx32m", "-XX:-UsePerfData"}) {
    // JNI wants a non-const pointer here. The texts are literals, so they outlive the call that
    // reads them.
    options.push_back({const_cast<char*>(text), nullptr});
  }
  // JNI_FALSE makes an unrecognised option fail the start instead of being skipped.
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return false;
  const bool loaded = env->FindClass(java_classes::kActivity) != nullptr;
  // Prints and clears the exception that a failed FindClass leaves pending, and does nothing when
  // there is none. It has to come before the thread is detached, because env is unusable
  // afterwards.
  env->ExceptionDescribe();
  machine->DetachCurrentThread();
  return loaded;
}

// Throws when the Java call fails, as value() does on an empty optional. The tests rely on the
// record being emptied by each call.
std::string takeCalls() {
  return java::callStatic({"com/example/plinkoro/Calls", "take", "()Ljava/lang/String;"}).value();
}

class InJava : public testing::Test {
 protected:
  void SetUp() override {
    // A process can have one Java machine, so the static starts it for the first test and keeps
    // the result, a failure included, for the rest.
    static const bool started = startJava();
    ASSERT_TRUE(started);
    // Discards calls recorded by an earlier test.
    takeCalls();
  }
};

TEST_F(InJava, EachBridgeArrivesWithItsSignature) {
  AnalyticsTracker tracker;
  tracker.setTrackUncaughtExceptions(true);
  tracker.setDispatchInterval(-30);
  tracker.setLogLevel(AnalyticsLogLevel::Info);
  tracker.setTrackerWithTrackingId("id");
  tracker.setCustomDimension(4, "value");
  tracker.sendScreen("first_scene");
  tracker.sendEvent("category", "action", "label", 7);
  LocalNotification::show("Play!", 86400, 1);
  LocalNotification::cancel(2);
  // The 6 recorded after this text matches its length in UTF-16 units: four for the letters and
  // the space, two for the note. JNI's modified UTF-8 encodes such a character differently from
  // plain UTF-8, so it tests the conversion.
  shareIntent("Für 🎵");
  EXPECT_EQ(takeCalls(),
            "setTrackUncaughtExceptions[true]\n"
            "setDispatchInterval[-30]\n"
            "setLogLevel[1]\n"
            "setTrackerWithTrackingId[id]\n"
            "setCustomDimension[4, value]\n"
            "sendScreen[first_scene]\n"
            "sendEvent[category, action, label, 7]\n"
            "show[Play!, 86400, 1]\n"
            "cancel[2]\n"
            "shareIntent[Für 🎵, 6]\n");
  EXPECT_EQ(DeviceInfo::instance()->getDeviceId(), "phone-é🎵");
}

TEST_F(InJava, MissingAndThrowingMethodsAreSurvived) {
  // Three lookups that must fail without a crash: no such class, no such method, and a known name
  // with another signature.
  EXPECT_FALSE(java::callStatic({"com/example/plinkoro/Absent", "show", "()V"}));
  EXPECT_FALSE(java::callStatic({java_classes::kNotifications, "absent", "()V"}));
  EXPECT_FALSE(java::callStatic({java_classes::kNotifications, "show", "(I)V"}, {1}));
  LocalNotification::cancel(-1);
  // Arrives only if the failure of the call before it left no Java exception pending.
  LocalNotification::cancel(3);
  EXPECT_EQ(takeCalls(), "cancel[3]\n");
}

TEST_F(InJava, StarsAndPackagesArriveFromAnotherThread) {
  // Selects SDL's driver without real sound output, and must be set before the engine starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const test::TempFolder folder;
  engine::Engine engine({folder.path(), folder.path(), std::nullopt, engine::makeNetworkClient(), nullptr});
  MarloController& controller = *MarloController::instance();
  int expected = controller.getNbrStar() + 2 * 500;

  ASSERT_TRUE(java::callStatic({java_classes::kActivity, "rewardFromAnotherThread", "(ILjava/lang/String;)V"},
                               {500, std::string("com.example.tuner")}));
  // A reference, so the loop sees the package as soon as it is listed.
  const std::vector<std::string>& reported = SiblingApps::instance()->reportedPackages;
  // Stars are added on this thread while the reward comes from another, and expected grows with
  // each one, so a lost addition shows up in the total. Three passes, for example, raise it by 3.
  // Advancing by 0 runs the engine without moving its time.
  for (; reported.empty(); ++expected) {
    controller.addStar(1);
    engine.advance(0);
  }
  // Compared as soon as the package is listed, so the reward must not arrive later than the
  // package.
  EXPECT_EQ(controller.getNbrStar(), expected);
  EXPECT_THAT(reported, testing::ElementsAre("com.example.tuner"));
}

TEST(GameLibrary, ExportsWhatAHostCallsUnderPlainNames) {
  // RTLD_NOW resolves undefined functions at once, so a missing one fails here and not at its
  // first call.
  void* library = dlopen(LIBRARY_FOLDER "/libplinkoro.so", RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name : {"set_samplerate",
                           "start_process_programs",
                           "noteon",
                           "noteoff",
                           "pitchbend",
                           "change_soundfont_of_track",
                           "change_general_gain",
                           "all_noteoff",
                           "stop_process",
                           "trackPercu",
                           "android_OpenAudioDevice",
                           "android_CloseAudioDevice",
                           "android_AudioOut",
                           "android_AudioIn",
                           "android_GetTimestamp",
                           "fft_init_external",
                           "fft_delete_external",
                           "fft_external",
                           "tuner_callback",
                           "timer_callback",
                           "learning_callback"}) {
    // dlsym looks for the exact name, so a function exported under a mangled C++ name would not be
    // found.
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  }
}

}  // namespace
