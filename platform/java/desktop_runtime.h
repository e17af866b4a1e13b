#pragma once

#include "platform/java/runtime.h"

namespace java {

/// The Java side where there is no Java. The device id is random, made once and kept in the engine's
/// settings; sharing copies to the clipboard; analytics and reminders are logged and go nowhere.
/// Main thread only.
class DesktopRuntime : public Runtime {
 public:
  std::optional<std::string> call(const Method& method, const std::vector<Argument>& arguments) override;
};

}  // namespace java
