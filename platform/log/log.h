#pragma once

#include <functional>
#include <string_view>

/// The device's log. Everything here is safe on any thread.
namespace logging {

enum class Priority { Debug, Info, Warning };

/// Warnings go to standard error; the other lines only when the log is verbose. `tag` may be empty.
void write(Priority priority, std::string_view tag, std::string_view message);

inline void debug(std::string_view tag, std::string_view message) { write(Priority::Debug, tag, message); }
inline void info(std::string_view tag, std::string_view message) { write(Priority::Info, tag, message); }
inline void warning(std::string_view tag, std::string_view message) {
  write(Priority::Warning, tag, message);
}

void setVerbose(bool verbose);

/// Receives every line, whatever its priority, one call at a time.
using Sink = std::function<void(Priority priority, std::string_view tag, std::string_view message)>;

/// Sends the log to `sink` and returns the sink before it. An empty sink stands for standard error.
Sink setSink(Sink sink);

}  // namespace logging
