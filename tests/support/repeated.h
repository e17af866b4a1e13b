#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace test {

/// `count` copies of the text, with nothing between them.
inline std::string repeated(std::string_view text, size_t count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

}  // namespace test
