#pragma once

#include <cstddef>
#include <cstdint>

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
  size_t left() const { return limit_ - spent_; }

 private:
  [[noreturn]] void raiseExceeded() const;

  size_t limit_;
  const char* what_;
  size_t spent_ = 0;
};

}  // namespace marlo
