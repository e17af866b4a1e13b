#include "core/base/bzip2.h"

#include <bzlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/base/limits.h"

namespace {

constexpr int kBlockSize100k = 1;
constexpr int kQuiet = 0;

/// Runs one of the library's buffer-to-buffer calls with room for 100 times the input.
template <typename Call>
std::string convert(const std::string& input, Call call) {
  if (input.size() > marlo::limits::kMaxUnpackedBytes) return {};
  auto room = static_cast<unsigned>(
      std::min<uint64_t>(uint64_t{100} * input.size() + 49, marlo::limits::kMaxUnpackedBytes));
  const auto output = std::make_unique_for_overwrite<char[]>(room);
  // The library only reads its input, but does not declare it const.
  const int status =
      call(output.get(), &room, const_cast<char*>(input.data()), static_cast<unsigned>(input.size()));
  return status == BZ_OK ? std::string(output.get(), room) : std::string();
}

}  // namespace

std::string compress_bzip2(const std::string& bytes) {
  return convert(bytes, [](char* output, unsigned* room, char* input, unsigned length) {
    return BZ2_bzBuffToBuffCompress(output, room, input, length, kBlockSize100k, kQuiet, /*workFactor=*/0);
  });
}

std::string decompress_bzip2(const std::string& stream) {
  return convert(stream, [](char* output, unsigned* room, char* input, unsigned length) {
    return BZ2_bzBuffToBuffDecompress(output, room, input, length, /*small=*/0, kQuiet);
  });
}
