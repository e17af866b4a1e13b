#pragma once

#include <string>
#include <string_view>

/// Standard alphabet, padded, without line breaks.
std::string base64_encode(std::string_view bytes);

/// Decodes up to the first character outside the alphabet ("=" among them) and ignores the rest.
std::string base64_decode(std::string_view text);

inline std::string base64_encode(const void* bytes, size_t length) {
  return base64_encode(std::string_view(static_cast<const char*>(bytes), length));
}

inline std::string base64_decode(const char* text, size_t length) {
  return base64_decode(std::string_view(text, length));
}
