#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// A program started by a test, with its standard output on a pipe. It never outlives this object.
class ChildProcess {
 public:
  /// `command[0]` is looked up in PATH; `environment` is added to the test's own.
  explicit ChildProcess(const std::vector<std::string>& command,
                        const std::map<std::string, std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Waits for the next line of output; nothing once the program has closed it.
  std::optional<std::string> readLine();

  void signal(int number) const;

  /// Waits for the end and gives the exit status, or 128 plus the number of the fatal signal.
  int wait();

 private:
  pid_t pid_ = 0;
  int output_ = -1;
  std::optional<int> status_;
};

}  // namespace test
