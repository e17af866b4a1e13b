/*
 * Keeps the open filters as a stack and mirrors it in bit sets, where bit n stands for the filter
 * at position n, so that a verdict weighs all filters at once.
 */
#include "core/io/lily/tag_filters.h"

#include "core/base/error.h"

namespace marlo {

void TagFilters::push(bool keep, std::vector<std::string> tags) {
  const size_t position = size();
  if (position >= limits::kMaxTextTagFilters) raise_exception("Too many tag filters inside one another");
  keeping_.set(position, keep);
  for (const std::string& tag : tags) naming_[tag].set(position);
  tags_.push_back(std::move(tags));
}

void TagFilters::pop() {
  if (tags_.empty()) return;
  const size_t position = size() - 1;
  for (const std::string& tag : tags_.back()) {
    // A tag listed twice in one filter may already be gone from the map.
    const auto named = naming_.find(tag);
    if (named == naming_.end()) continue;
    named->second.reset(position);
    if (named->second.none()) naming_.erase(named);
  }
  keeping_.reset(position);
  tags_.pop_back();
}

std::optional<size_t> TagFilters::innermost_dropping(const std::vector<std::string>& tags) const {
  if (tags.empty() || tags_.empty()) return std::nullopt;
  Filters named;
  for (const std::string& tag : tags) {
    if (const auto found = naming_.find(tag); found != naming_.end()) named |= found->second;
  }
  // With filter 0 keeping "a" and filter 1 removing "b", music tagged "b" is dropped by both, and
  // the answer is 1.
  const Filters dropping = (keeping_ & ~named) | (~keeping_ & named);
  for (size_t position = size(); position-- > 0;) {
    if (dropping.test(position)) return position;
  }
  return std::nullopt;
}

}  // namespace marlo
