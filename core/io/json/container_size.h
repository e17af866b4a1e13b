#pragma once

#include <string>

namespace marlo {

/// Raises MarloException when the text is longer than a score container may be, or holds more JSON values.
/// The values are only counted, so a text that fails here costs no more memory than its own.
void refuseOversizedContainer(const std::string& content);

}  // namespace marlo
