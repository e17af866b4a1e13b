#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/byte_reader.h"

namespace marlo {

/// The numbers and texts that a Guitar Pro file is made of. A read beyond the end fails with "index".
class GpInputBase {
 public:
  enum class Version { V400 = 0, V406 = 1, L406 = 2, Unknown = 3 };

  GpInputBase() = default;
  GpInputBase(const GpInputBase&) = delete;
  GpInputBase& operator=(const GpInputBase&) = delete;

  Version version = Version::Unknown;

 protected:
  /// Logs the reason and raises MarloException with it.
  [[noreturn]] static void fail(const std::string& reason);

  void init_content(const std::string& content);
  size_t position() const { return in_.position(); }
  size_t remaining() const { return in_.remaining(); }

  int8_t readChar() { return static_cast<int8_t>(readFlags()); }
  int readByte() { return readChar(); }
  uint8_t readFlags() { return reader(1).byte(); }
  bool readBool() { return readFlags() != 0; }
  int32_t readInt() { return reader(4).littleEndian<int32_t>(); }
  void readColor() { skip(4); }
  void skip(int64_t count) { take(count); }
  std::string readString(int64_t length) { return std::string(take(length)); }
  /// A length byte, then a field of that fixed size.
  std::string readStringWithDefinedSize(size_t size);
  /// An int that counts the length byte and the text after it.
  std::string readStringInteger();
  void readVersion();

  /// Logs the bytes around the cursor.
  void debug() const;

 private:
  /// The cursor, once it is known to have that many bytes ahead.
  ByteReader& reader(int64_t count);
  std::string_view take(int64_t count) { return reader(count).take(static_cast<size_t>(count)); }

  std::string content_;
  ByteReader in_{{}, {}};
};

}  // namespace marlo
