#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/limits.h"

namespace marlo {

/// A quantity that a reading may use up.
class Allowance {
 public:
  Allowance(size_t limit, const char* what) : limit_(limit), what_(what) {}

  /// Raises MarloException when the sum passes the limit.
  void spend(uint64_t amount) {
    if (amount > limit_ - spent_) raiseExceeded();
    spent_ += static_cast<size_t>(amount);
  }
  size_t spent() const { return spent_; }

 private:
  [[noreturn]] void raiseExceeded() const;

  size_t limit_;
  const char* what_;
  size_t spent_ = 0;
};

/// What reading one song may cost. All its tracks share one budget, so many tracks buy no more.
struct ReadingBudget {
  Allowance payloadBytes{limits::kMaxPayloadBytes, "bytes of unpacked payloads"};
  Allowance textBytes{limits::kMaxTextBytes, "bytes of text"};
  Allowance rereadBytes{limits::kMaxRereadBytes, "bytes that must be read twice"};
  Allowance variableUses{limits::kMaxVariableUses, "uses of variables"};
  Allowance includes{limits::kMaxIncludes, "included files"};
  Allowance elements{limits::kMaxTextElements, "notes and elements"};
  Allowance stavesAndParts{limits::kMaxTextStavesAndParts, "staves and parts"};
  size_t warnings = 0;
  int nesting = 0;

  /// Counts a warning, and tells whether the log still has room for it.
  bool mayWarn() { return ++warnings <= limits::kMaxTextWarnings; }
};

/// One level of a rule that can come to call itself. Raises MarloException when it is one too many.
class NestingLevel {
 public:
  explicit NestingLevel(ReadingBudget& budget);
  ~NestingLevel() { --nesting_; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;

 private:
  int& nesting_;
};

}  // namespace marlo
