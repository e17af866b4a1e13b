// What the Java side calls. Its calls come on any thread, and are handed to the main one.

#include <jni.h>

#include "game/bridges/java_classes.h"
#include "game/bridges/sibling_apps.h"
#include "game/controller/marlo_controller.h"
#include "platform/engine/engine.h"
#include "platform/java/jni_runtime.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  java::setRuntime(std::make_shared<java::JniRuntime>(machine, java_classes::kActivity));
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_example_plinkoro_GameActivity_addstars(JNIEnv* /*env*/, jobject /*activity*/,
                                                                       jint count) {
  engine::runOnMainThread([count] { MarloController::instance()->addStar(count); });
}

JNIEXPORT void JNICALL Java_com_example_plinkoro_GameActivity_packagepresent(JNIEnv* env,
                                                                             jobject /*activity*/,
                                                                             jstring packageName) {
  const std::string package = java::toText(*env, packageName);
  // The name becomes a key of the settings, and a null has none.
  if (package.empty()) return;
  engine::runOnMainThread([package] { SiblingApps::instance()->reportedPackages.push_back(package); });
}

}  // extern "C"
