/*
 * Checks the bytes left before the cursor moves, so a refused peek or take leaves the position
 * unchanged.
 */
#include "core/base/byte_reader.h"

#include "core/base/error.h"

namespace marlo {

std::string_view ByteReader::peek(size_t count) const {
  if (count > remaining()) raise_exception(endMessage_);
  return bytes_.substr(position_, count);
}

std::string_view ByteReader::take(size_t count) {
  const std::string_view taken = peek(count);
  position_ += count;
  return taken;
}

}  // namespace marlo
