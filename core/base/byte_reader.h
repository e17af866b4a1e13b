#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace marlo {

/// A cursor over bytes that someone else owns. A read beyond the end raises MarloException.
class ByteReader {
 public:
  /// `endMessage` is the message of that exception.
  ByteReader(std::string_view bytes, std::string endMessage)
      : bytes_(bytes), endMessage_(std::move(endMessage)) {}

  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }
  bool atEnd() const { return remaining() == 0; }

  /// The next `count` bytes, without consuming them.
  std::string_view peek(size_t count) const;
  std::string_view take(size_t count);
  void skip(size_t count) { take(count); }

  uint8_t byte() { return static_cast<uint8_t>(take(1)[0]); }

  template <typename Integer>
  Integer littleEndian() {
    uint64_t value = 0;
    for (size_t index = 0; index < sizeof(Integer); ++index) value |= uint64_t{byte()} << (8 * index);
    return static_cast<Integer>(value);
  }

  template <typename Integer>
  Integer bigEndian() {
    uint64_t value = 0;
    for (size_t index = 0; index < sizeof(Integer); ++index) value = value << 8 | byte();
    return static_cast<Integer>(value);
  }

 private:
  std::string_view bytes_;
  std::string endMessage_;
  size_t position_ = 0;
};

}  // namespace marlo
