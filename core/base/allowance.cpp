/*
 * Puts the limit and the name of the quantity into the message.
 */
#include "core/base/allowance.h"

#include <string>

#include "core/base/error.h"

namespace marlo {

void Allowance::raiseExceeded() const {
  raise_exception("The song has more than " + std::to_string(limit_) + " " + what_);
}

}  // namespace marlo
