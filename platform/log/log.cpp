#include "platform/log/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace logging {
namespace {

struct State {
  std::mutex mutex;
  Sink sink;
  bool verbose = false;
};

// Never destroyed: a sound thread may still write while the process exits.
State& state() {
  static State& instance = *new State;
  return instance;
}

// Lines quote server replies, which must not be able to drive the terminal.
std::string printable(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < ' ' && c != '\n' && c != '\t') c = '?';
  }
  return text;
}

}  // namespace

void write(Priority priority, std::string_view tag, std::string_view message) {
  const std::lock_guard lock(state().mutex);
  if (state().sink) {
    state().sink(priority, tag, message);
  } else if (state().verbose || priority == Priority::Warning) {
    const std::string prefix = tag.empty() ? "" : std::string(tag) + ": ";
    std::fprintf(stderr, "%s\n", printable(prefix + std::string(message)).c_str());
  }
}

void setVerbose(bool verbose) {
  const std::lock_guard lock(state().mutex);
  state().verbose = verbose;
}

Sink setSink(Sink sink) {
  const std::lock_guard lock(state().mutex);
  return std::exchange(state().sink, std::move(sink));
}

}  // namespace logging
