#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace httplib {
class Client;
}

namespace test {

/// The real plinkoro-server, on free loopback ports and with the signature constant kScoreKey.
class RunningServer {
 public:
  static constexpr const char* kScoreKey = "test-key-1";

  /// The command that starts a server with these further arguments.
  static std::vector<std::string> command(const std::string& dataFolder,
                                          const std::vector<std::string>& more);

  /// Returns once it listens; throws std::runtime_error when it ends instead.
  explicit RunningServer(const std::string& dataFolder, const std::vector<std::string>& more = {});

  /// Clients for the two ports. The second trusts the server's own certificate and no other.
  std::unique_ptr<httplib::Client> http() const;
  std::unique_ptr<httplib::Client> https() const;

  ChildProcess process;
  std::string httpBase;
  std::string httpsBase;
  std::string certificate;
};

}  // namespace test
