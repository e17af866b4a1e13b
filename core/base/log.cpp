/*
 * Builds one line of text for each admitted logging call and passes it to the installed sink, or
 * to standard error while the sink is empty. The repeat count is asked before any text is built.
 */
#include "core/base/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "core/base/log_repeats.h"

namespace {

struct Log {
  std::mutex mutex;
  marlo::LogSink sink;
};

// Never destroyed, so that destructors of other statics can still write a line.
Log& theLog() {
  static Log& log = *new Log;
  return log;
}

}  // namespace

marlo::LogSink marlo::setLogSink(LogSink sink) {
  const std::scoped_lock lock(theLog().mutex);
  return std::exchange(theLog().sink, std::move(sink));
}

std::string methodName(std::string_view signature) {
  const std::string_view head = signature.substr(0, signature.rfind('('));
  // The last blank before the first "::" ends the return type: "void marlo::A::b(int)" gives
  // "marlo::A::b".
  const size_t blank = head.substr(0, head.find("::")).rfind(' ');
  return std::string(blank == std::string_view::npos ? head : head.substr(blank + 1));
}

void logLine(marlo::LogLevel level, std::string_view signature, int line, std::string_view message) {
  if (!marlo::LogRepeats::admits(level, signature, line)) return;
  std::string text = level == marlo::LogLevel::Info ? "marlo Info  " : "marlo Warning  ";
  text += methodName(signature) + " l." + std::to_string(line) + " ";
  text += message;

  // The sink runs with this mutex held, so it must neither log nor call setLogSink itself.
  const std::scoped_lock lock(theLog().mutex);
  if (theLog().sink) {
    theLog().sink(level, text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
