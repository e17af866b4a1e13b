#pragma once

#include <type_traits>
#include <utility>

namespace marlo {

/// Gives a variable a value until the end of the scope, and then the one it had before.
template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), before_(std::exchange(variable, std::move(value))) {}
  /// Only undoes what happens to the variable within the scope.
  explicit ScopedValue(T& variable) : ScopedValue(variable, variable) {}
  ~ScopedValue() { variable_ = std::move(before_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T before_;
};

}  // namespace marlo
