#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace test {

/// Collects the device's log for as long as it lives, each line as "tag: message".
class DeviceLog {
 public:
  DeviceLog()
      : previous_(logging::setSink([this](logging::Priority, std::string_view tag, std::string_view message) {
          const std::lock_guard lock(mutex_);
          lines_.push_back(std::string(tag) + ": " + std::string(message));
        })) {}
  ~DeviceLog() { logging::setSink(previous_); }

  std::vector<std::string> lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  logging::Sink previous_;
};

}  // namespace test
