#include "platform/java/runtime.h"

#include <array>
#include <mutex>
#include <utility>

namespace java {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

std::mutex runtimeMutex;
std::shared_ptr<Runtime> chosenRuntime;

std::shared_ptr<Runtime> runtime() {
  const std::lock_guard lock(runtimeMutex);
  return chosenRuntime;
}

// JNI believes any signature, and a wrong one corrupts memory.
bool fits(const std::string& signature, const std::vector<Argument>& arguments) {
  constexpr std::array kTypeByKind{"Z", "I", kStringType};
  std::string parameters = "(";
  for (const Argument& argument : arguments) parameters += kTypeByKind[argument.index()];
  parameters += ")";
  return signature == parameters + "V" || signature == parameters + kStringType;
}

}  // namespace

std::shared_ptr<Runtime> setRuntime(std::shared_ptr<Runtime> runtime) {
  const std::lock_guard lock(runtimeMutex);
  return std::exchange(chosenRuntime, std::move(runtime));
}

std::optional<std::string> callStatic(const Method& method, const std::vector<Argument>& arguments) {
  const std::shared_ptr<Runtime> backEnd = runtime();
  if (!backEnd || !fits(method.signature, arguments)) return std::nullopt;
  return backEnd->call(method, arguments);
}

std::string describe(const Method& method, const std::vector<Argument>& arguments) {
  std::string list;
  for (const Argument& argument : arguments) {
    if (&argument != &arguments.front()) list += "|";
    if (const auto* text = std::get_if<std::string>(&argument)) list += *text;
    if (const auto* number = std::get_if<int>(&argument)) list += std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&argument)) list += *flag ? "true" : "false";
  }
  return method.name + "(" + list + ")";
}

}  // namespace java
