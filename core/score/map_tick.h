#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>

namespace marlo {

/// The changes of one kind (tempo, clef, key or time) by written tick. It owns only its default, which
/// is in force from tick 0 until a change replaces it.
template <typename Change>
class MapTick {
 public:
  using Changes = std::map<uint32_t, Change*>;

  explicit MapTick(std::unique_ptr<Change> initial = std::make_unique<Change>())
      : default_(std::move(initial)) {
    clear();
  }

  /// The change in force at the tick; never null.
  Change* at(uint32_t tick) const { return std::prev(changes_.upper_bound(tick))->second; }
  /// The change made exactly at the tick, or null.
  Change* changeAt(uint32_t tick) const {
    const auto found = changes_.find(tick);
    return found == changes_.end() ? nullptr : found->second;
  }
  /// Every change by tick. There is always one at tick 0.
  const Changes& changes() const { return changes_; }
  Change& getDefault() const { return *default_; }

  void set(uint32_t tick, Change* change) { changes_[tick] = change; }

  void setDefault(std::unique_ptr<Change> change) {
    if (changes_[0] == default_.get()) changes_[0] = change.get();
    default_ = std::move(change);
  }

  /// Leaves only the default.
  void clear() { changes_ = {{0, default_.get()}}; }

  /// Drops every change that equals the one before it.
  void check() {
    for (auto next = std::next(changes_.begin()); next != changes_.end();) {
      next = *next->second == *std::prev(next)->second ? changes_.erase(next) : std::next(next);
    }
  }

 private:
  std::unique_ptr<Change> default_;
  Changes changes_;
};

}  // namespace marlo
