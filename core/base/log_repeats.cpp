#include "core/base/log_repeats.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/base/limits.h"

namespace marlo {
namespace {

/// A statement is told by the text of its function's signature and its line.
using Statement = std::pair<std::string_view, int>;

struct StatementHash {
  size_t operator()(const Statement& statement) const {
    return std::hash<std::string_view>()(statement.first) ^ (static_cast<size_t>(statement.second) << 1);
  }
};

}  // namespace

struct LogRepeats::Counts {
  struct Source {
    LogLevel level;
    std::string signature;
    int line;
    size_t lines = 0;
  };
  /// In the order in which they first wrote. A deque keeps the signatures where the keys point to them.
  std::deque<Source> sources;
  std::unordered_map<Statement, Source*, StatementHash> byStatement;
};

thread_local LogRepeats::Counts* LogRepeats::current_ = nullptr;

LogRepeats::LogRepeats() {
  if (current_) return;
  counts_ = std::make_unique<Counts>();
  current_ = counts_.get();
}

LogRepeats::~LogRepeats() {
  if (!counts_) return;
  current_ = nullptr;
  try {
    for (const Counts::Source& source : counts_->sources) {
      if (source.lines <= limits::kMaxLinesPerLogStatement) continue;
      const size_t leftOut = source.lines - limits::kMaxLinesPerLogStatement;
      logLine(source.level, source.signature, source.line,
              "left out " + std::to_string(leftOut) + (leftOut == 1 ? " more line" : " more lines") +
                  " from here");
    }
  } catch (...) {
    // A summary that cannot be written is not worth ending the program for, nor hiding the load's own error.
  }
}

bool LogRepeats::admits(LogLevel level, std::string_view signature, int line) {
  if (!current_) return true;
  auto known = current_->byStatement.find({signature, line});
  if (known == current_->byStatement.end()) {
    Counts::Source& source =
        current_->sources.emplace_back(Counts::Source{level, std::string(signature), line});
    known = current_->byStatement.emplace(Statement(source.signature, line), &source).first;
  }
  return ++known->second->lines <= limits::kMaxLinesPerLogStatement;
}

}  // namespace marlo
