#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace marlo {

enum class LogLevel { Info, Warning };

/// Receives each finished log line, on the thread that wrote it, one call at a time.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

/// Sends the log to `sink` and returns the sink before it. An empty sink stands for standard error.
LogSink setLogSink(LogSink sink);

}  // namespace marlo

/// The qualified name inside a compiler's function signature.
std::string methodName(std::string_view signature);

/// Writes "marlo <level>  <method> l.<line> <message>". Safe on any thread.
void logLine(marlo::LogLevel level, std::string_view signature, int line, std::string_view message);

#define MARLO_INFO(message) ::logLine(::marlo::LogLevel::Info, __PRETTY_FUNCTION__, __LINE__, (message))
#define MARLO_WARNING(message) ::logLine(::marlo::LogLevel::Warning, __PRETTY_FUNCTION__, __LINE__, (message))
