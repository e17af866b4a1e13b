#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes the 16 bytes of the RFC 1321 digest.
void md5bin(const void* bytes, size_t length, uint8_t digest[16]);

/// The digest as 32 lower-case hexadecimal characters.
std::string md5(std::string_view bytes);

/// A short id of six letters and digits, made from the digest.
std::string md5sum6(std::string_view bytes);

inline std::string md5(const void* bytes, size_t length) {
  return md5(std::string_view(static_cast<const char*>(bytes), length));
}

inline std::string md5sum6(const void* bytes, size_t length) {
  return md5sum6(std::string_view(static_cast<const char*>(bytes), length));
}
