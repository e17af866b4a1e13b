#pragma once

#include <algorithm>
#include <memory>

/// An array whose room is made beforehand, so that analysing a window allocates nothing.
template <typename Element>
class lvector {
 public:
  /// The capacity only grows, and growing drops the contents.
  void reserve(unsigned capacity) {
    if (capacity <= capacity_) return;
    elements_ = std::make_unique<Element[]>(capacity);
    capacity_ = capacity;
    size_ = 0;
  }

  /// A full vector takes nothing more.
  void push_back(Element value) {
    if (size_ < capacity_) elements_[size_++] = value;
  }

  /// Replaces the contents by `count` zeros, and makes room for them if need be.
  void assignZeros(unsigned count) {
    reserve(count);
    size_ = count;
    std::fill(begin(), end(), Element{});
  }

  void clear() { size_ = 0; }

  unsigned size() const { return size_; }
  unsigned capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }

  Element& operator[](unsigned index) { return elements_[index]; }
  const Element& operator[](unsigned index) const { return elements_[index]; }
  Element* begin() { return elements_.get(); }
  Element* end() { return begin() + size_; }
  const Element* begin() const { return elements_.get(); }
  const Element* end() const { return begin() + size_; }

 private:
  std::unique_ptr<Element[]> elements_;
  unsigned capacity_ = 0;
  unsigned size_ = 0;
};
