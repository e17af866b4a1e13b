#pragma once

#include <csignal>
#include <string>

#include "tests/support/child_process.h"

namespace test {

/// An X server without a screen, on a display number that it finds free.
class VirtualDisplay {
 public:
  /// Returns once the server takes clients.
  VirtualDisplay() : name_(":" + server_.readLine().value()) {}
  /// Gently, so that the server takes its socket away.
  ~VirtualDisplay() {
    server_.signal(SIGTERM);
    server_.wait();
  }

  /// The value for DISPLAY.
  const std::string& name() const { return name_; }

 private:
  ChildProcess server_{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1080x24", "-nolisten", "tcp", "-noreset"}};
  std::string name_;
};

}  // namespace test
