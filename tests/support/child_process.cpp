/*
 * Runs a command through env with its standard output on a pipe, reads that pipe line by line, and
 * reaps the process once, keeping its status for later calls.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace test {

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::map<std::string, std::string>& environment) {
  // env is what gets spawned, so a command missing from PATH does not throw here but ends with
  // status 127.
  std::vector<std::string> words = {"env"};
  for (const auto& [name, value] : environment) words.push_back(name + "=" + value);
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&pid_, "env", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy of the writing end stayed open, readLine would never see the end of the
  // output.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
  signal(SIGKILL);
  wait();
  close(output_);
}

std::optional<std::string> ChildProcess::readLine() {
  std::string line;
  for (char character = 0; read(output_, &character, 1) == 1; line += character) {
    if (character == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

void ChildProcess::signal(int number) const {
  // Once the child is reaped, its number may belong to another process, so nothing is sent.
  if (!status_) kill(pid_, number);
}

int ChildProcess::wait() {
  if (!status_) {
    int status = 0;
    waitpid(pid_, &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    status_ = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  return *status_;
}

}  // namespace test
