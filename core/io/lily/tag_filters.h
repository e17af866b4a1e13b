#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/limits.h"

namespace marlo {

/// The filters of "\keepWithTag" and "\removeWithTag" around the music being read, outermost first.
/// A filter that keeps leaves out tagged music that has none of its tags; one that removes leaves out
/// music that has one of them. Untagged music passes every filter.
class TagFilters {
 public:
  /// Raises MarloException for one filter more than limits::kMaxTextTagFilters.
  void push(bool keep, std::vector<std::string> tags);
  void pop();
  size_t size() const { return tags_.size(); }

  /// The position of the innermost filter that leaves out music with these tags, or none.
  std::optional<size_t> innermost_dropping(const std::vector<std::string>& tags) const;

 private:
  using Filters = std::bitset<limits::kMaxTextTagFilters>;

  Filters keeping_;
  std::vector<std::vector<std::string>> tags_;
  /// The filters that name each tag, so that a verdict costs one look-up per tag.
  std::unordered_map<std::string, Filters> naming_;
};

}  // namespace marlo
