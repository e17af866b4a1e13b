#include "platform/java/jni_runtime.h"

#include <algorithm>

#include "platform/log/log.h"

namespace java {
namespace {

/// The calling thread's JNI environment. Every local reference made meanwhile is released at the end.
class Visit {
 public:
  explicit Visit(JavaVM* machine) : machine_(machine) {
    constexpr jint kLocalReferences = 32;
    void** slot = reinterpret_cast<void**>(&env_);
    if (machine->GetEnv(slot, JNI_VERSION_1_6) == JNI_EDETACHED) {
      attached_ = machine->AttachCurrentThread(slot, nullptr) == JNI_OK;
    }
    if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
      env_->ExceptionClear();
      env_ = nullptr;
    }
  }

  ~Visit() {
    if (env_) env_->PopLocalFrame(nullptr);
    if (attached_) machine_->DetachCurrentThread();
  }

  JNIEnv* env() const { return env_; }

 private:
  JavaVM* machine_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

/// Clears a pending exception, which would make the next JNI call illegal.
bool threw(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

// Strings travel as bytes: JNI's own "UTF" is not UTF-8, and garbles emoji and stray bytes.
jobject toJava(JNIEnv& env, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = env.NewByteArray(length);
  if (threw(env)) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jclass stringClass = env.FindClass("java/lang/String");
  jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
  jobject result = env.NewObject(stringClass, constructor, bytes, env.NewStringUTF("UTF-8"));
  return threw(env) ? nullptr : result;
}

jvalue toValue(JNIEnv& env, const Argument& argument) {
  jvalue value{};
  if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag;
  if (const auto* number = std::get_if<int>(&argument)) value.i = *number;
  if (const auto* text = std::get_if<std::string>(&argument)) value.l = toJava(env, *text);
  return value;
}

template <class... Arguments>
jobject callObject(JNIEnv& env, jobject target, const char* name, const char* signature,
                   Arguments... arguments) {
  jobject result = env.CallObjectMethod(target, env.GetMethodID(env.GetObjectClass(target), name, signature),
                                        arguments...);
  return threw(env) ? nullptr : result;
}

}  // namespace

JniRuntime::JniRuntime(JavaVM* machine, const std::string& appClass) : machine_(machine) {
  const Visit visit(machine_);
  if (!visit.env()) return;
  JNIEnv& env = *visit.env();
  if (jclass found = findClass(env, appClass)) {
    loader_ = env.NewGlobalRef(callObject(env, found, "getClassLoader", "()Ljava/lang/ClassLoader;"));
  }
}

jclass JniRuntime::findClass(JNIEnv& env, std::string name) const {
  if (!loader_) {
    jclass found = env.FindClass(name.c_str());
    return threw(env) ? nullptr : found;
  }
  std::replace(name.begin(), name.end(), '/', '.');
  return static_cast<jclass>(
      callObject(env, loader_, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;", toJava(env, name)));
}

std::optional<std::string> JniRuntime::call(const Method& method, const std::vector<Argument>& arguments) {
  const Visit visit(machine_);
  if (!visit.env()) return std::nullopt;
  JNIEnv& env = *visit.env();
  jclass owner = findClass(env, method.className);
  if (!owner) return std::nullopt;
  jmethodID id = env.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
  if (threw(env)) return std::nullopt;

  std::vector<jvalue> values;
  for (const Argument& argument : arguments) values.push_back(toValue(env, argument));
  jobject result = nullptr;
  if (method.signature.ends_with(")V")) {
    env.CallStaticVoidMethodA(owner, id, values.data());
  } else {
    result = env.CallStaticObjectMethodA(owner, id, values.data());
  }
  if (!threw(env)) return toText(env, static_cast<jstring>(result));
  logging::warning("java", method.className + "." + method.name + " threw an exception");
  return "";
}

std::string toText(JNIEnv& env, jstring text) {
  if (!text) return "";
  auto* bytes = static_cast<jbyteArray>(
      callObject(env, text, "getBytes", "(Ljava/lang/String;)[B", env.NewStringUTF("UTF-8")));
  if (!bytes) return "";
  std::string result(env.GetArrayLength(bytes), '\0');
  env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                         reinterpret_cast<jbyte*>(result.data()));
  return result;
}

}  // namespace java
