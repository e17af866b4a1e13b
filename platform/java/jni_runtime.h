#pragma once

#include <jni.h>

#include "platform/java/runtime.h"

namespace java {

/// The Java side in a real Java machine. Safe on any thread: one that the machine does not know is
/// attached for the call.
class JniRuntime : public Runtime {
 public:
  /// To be made in JNI_OnLoad, the one place where native code is sure to see the app's classes.
  /// Classes are later looked up through the loader of `appClass`.
  JniRuntime(JavaVM* machine, const std::string& appClass);

  std::optional<std::string> call(const Method& method, const std::vector<Argument>& arguments) override;

 private:
  jclass findClass(JNIEnv& env, std::string name) const;

  JavaVM* machine_;
  jobject loader_ = nullptr;  ///< a global reference, kept as long as the library is loaded
};

/// A Java string as UTF-8; null gives an empty text.
std::string toText(JNIEnv& env, jstring text);

}  // namespace java
