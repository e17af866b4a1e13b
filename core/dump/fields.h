#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/base/byte_reader.h"
#include "core/base/error.h"

// The numbers, flags and texts that the records of a dump are made of.
namespace marlo::dump {

class FieldWriter {
 public:
  /// Each takes an integer, a flag or an enumerator, and keeps its low bytes.
  void byte(auto value) { littleEndian(static_cast<uint8_t>(value), 1); }
  void word16(auto value) { littleEndian(static_cast<uint16_t>(value), 2); }
  void word32(auto value) { littleEndian(static_cast<uint32_t>(value), 4); }

  void float32(float value) { word32(std::bit_cast<uint32_t>(value)); }
  void float64(double value) { littleEndian(std::bit_cast<uint64_t>(value), 8); }

  /// Raises MarloException when the number of `what` does not fit the field.
  template <typename Field>
  void count(size_t value, std::string_view what) {
    if (value > std::numeric_limits<Field>::max())
      raise_exception("Too many " + std::string(what) + " for a memdump");
    littleEndian(value, sizeof(Field));
  }

  /// A text after its 16-bit length.
  void block(std::string_view text) {
    count<uint16_t>(text.size(), "bytes in a text");
    bytes_ += text;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  void littleEndian(uint64_t value, size_t size) {
    for (size_t index = 0; index < size; ++index) bytes_ += static_cast<char>(value >> (8 * index));
  }

  std::string bytes_;
};

class FieldReader : public ByteReader {
 public:
  explicit FieldReader(std::string_view bytes) : ByteReader(bytes, "The memdump is cut short") {}

  bool flag() { return byte() != 0; }
  int8_t signedByte() { return littleEndian<int8_t>(); }
  uint16_t word16() { return littleEndian<uint16_t>(); }
  uint32_t word32() { return littleEndian<uint32_t>(); }
  int32_t signed32() { return littleEndian<int32_t>(); }
  float float32() { return std::bit_cast<float>(word32()); }
  double float64() { return std::bit_cast<double>(littleEndian<uint64_t>()); }
  std::string readblock() { return std::string(take(word16())); }
};

}  // namespace marlo::dump
