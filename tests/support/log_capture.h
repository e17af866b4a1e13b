#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/base/log.h"

namespace test {

/// Collects the notation engine's log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> lines() const;
  std::vector<std::string> warnings() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> warnings_;
  marlo::LogSink previous_;
};

}  // namespace test
