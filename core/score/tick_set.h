#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace marlo {

/// Distinct ticks in ascending order. They lie side by side in memory, so an insertion ends the life
/// of every iterator.
class TickSet {
 public:
  using const_iterator = std::vector<uint32_t>::const_iterator;
  using iterator = const_iterator;
  using value_type = uint32_t;

  const_iterator begin() const { return ticks_.begin(); }
  const_iterator end() const { return ticks_.end(); }
  auto rbegin() const { return ticks_.rbegin(); }
  auto rend() const { return ticks_.rend(); }
  bool empty() const { return ticks_.empty(); }
  size_t size() const { return ticks_.size(); }
  uint32_t operator[](size_t index) const { return ticks_[index]; }
  /// The greatest tick; 0 when there is none.
  uint32_t last() const { return ticks_.empty() ? 0 : ticks_.back(); }

  bool contains(uint32_t tick) const { return std::binary_search(begin(), end(), tick); }
  const_iterator lower_bound(uint32_t tick) const { return std::lower_bound(begin(), end(), tick); }
  const_iterator upper_bound(uint32_t tick) const { return std::upper_bound(begin(), end(), tick); }
  const_iterator find(uint32_t tick) const;

  void insert(uint32_t tick);
  /// Adds many ticks, in any order, at the cost of one sort.
  void insertAll(std::vector<uint32_t> ticks);
  void clear() { ticks_.clear(); }

  bool operator==(const TickSet&) const = default;

 private:
  std::vector<uint32_t> ticks_;
};

/// A length or position in whole notes as a number of ticks, halves rounded away from zero. Negative
/// values give 0. Raises MarloException when the result does not fit 31 bits.
uint32_t toTick(double wholeNotes, uint32_t resolution);

/// Raises MarloException when the tick does not fit 31 bits.
uint32_t checkedTick(int64_t tick);

/// Raises MarloException for more ticks than limits::kMaxTimelineTicks.
void checkTimelineSize(size_t ticks);

}  // namespace marlo
