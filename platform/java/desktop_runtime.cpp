#include "platform/java/desktop_runtime.h"

#include <random>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace java {
namespace {

constexpr const char* kDeviceIdKey = "platform.deviceId";
constexpr std::size_t kDeviceIdDigits = 32;

std::string deviceId() {
  std::string id = engine::settings().getString(kDeviceIdKey);
  if (!id.empty()) return id;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device random;
  while (id.size() < kDeviceIdDigits) id += kDigits[random() % kDigits.size()];
  engine::settings().setString(kDeviceIdKey, id);
  return id;
}

}  // namespace

std::optional<std::string> DesktopRuntime::call(const Method& method,
                                                const std::vector<Argument>& arguments) {
  const std::string className = method.className.substr(method.className.rfind('/') + 1);
  const std::string member = className + "." + method.name + method.signature;
  if (member == "DeviceBridge.GetId()Ljava/lang/String;") return deviceId();
  if (member == "GameActivity.shareIntent(Ljava/lang/String;)V") {
    engine::device().copyToClipboard(std::get<std::string>(arguments.front()));
  } else if (className != "AnalyticsBridge" && className != "NotificationBridge") {
    return std::nullopt;
  }
  logging::info(className, describe(method, arguments));
  return "";
}

}  // namespace java
