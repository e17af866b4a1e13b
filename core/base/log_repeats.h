#pragma once

#include <memory>
#include <string_view>

#include "core/base/log.h"

namespace marlo {

/// Keeps one load or one drawing from flooding the log with the same line. While one lives on a thread, each
/// logging statement (its function and line) writes its first limits::kMaxLinesPerLogStatement lines there
/// and only counts the rest; when the scope ends, a silenced statement writes one more line that tells how
/// many were left out. Lines of other threads pass as before. A scope opened inside another one counts
/// into it, so that a load writes one summary however many readers it goes through, and a drawing one
/// however many lines it draws.
/// Lives on the stack of one load or drawing, on its thread.
class LogRepeats {
 public:
  LogRepeats();
  /// Also while an exception passes, so that a failed load still tells what it left out.
  ~LogRepeats();
  LogRepeats(const LogRepeats&) = delete;
  LogRepeats& operator=(const LogRepeats&) = delete;

  /// Counts a line of the statement, and tells whether the log is still to have it. Used by logLine.
  static bool admits(LogLevel level, std::string_view signature, int line);

 private:
  struct Counts;
  /// Of the outermost scope of this thread; inner ones hold none.
  std::unique_ptr<Counts> counts_;
  static thread_local Counts* current_;
};

}  // namespace marlo
