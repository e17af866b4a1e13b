/*
 * Counts open nesting levels in the budget and refuses one beyond the limit.
 */
#include "core/io/reading_budget.h"

#include <string>

#include "core/base/error.h"

namespace marlo {

NestingLevel::NestingLevel(ReadingBudget& budget) : nesting_(budget.nesting) {
  if (nesting_ >= limits::kMaxTextNesting) {
    raise_exception("The song has more than " + std::to_string(limits::kMaxTextNesting) +
                    " levels of nesting");
  }
  // Raised only after the check, because a constructor that throws gets no destructor call to
  // lower it again.
  ++nesting_;
}

}  // namespace marlo
