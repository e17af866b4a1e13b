#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace marlo {

/// Name -> (first index, end index) of a run in a text; the end is exclusive.
using NamedRuns = std::multimap<std::string, std::pair<uint32_t, uint32_t>>;

/// The occurrences of the best repeated run of 20 to 399 characters that avoids the `used` indexes:
/// "<name> 1" is the last, "<name> 2" the one before. A run that occurs 2 to 12 times without overlap
/// scores count x count x length; of equal scores the shorter run wins, then the earlier.
NamedRuns get_sections(const std::string& text, const std::string& name, const std::set<uint32_t>& used);

}  // namespace marlo
