#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/allowance.h"
#include "core/base/limits.h"

namespace marlo {

/// What reading one song may cost. All its tracks share one budget, so many tracks buy no more.
struct ReadingBudget {
  Allowance payloadBytes{limits::kMaxPayloadBytes, "bytes of unpacked payloads"};
  Allowance textBytes{limits::kMaxTextBytes, "bytes of text"};
  Allowance rereadBytes{limits::kMaxRereadBytes, "bytes that must be read twice"};
  Allowance variableUses{limits::kMaxVariableUses, "uses of variables"};
  Allowance includes{limits::kMaxIncludes, "included files"};
  Allowance elements{limits::kMaxTextElements, "notes and elements"};
  Allowance stavesAndParts{limits::kMaxTextStavesAndParts, "staves and parts"};
  int nesting = 0;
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
