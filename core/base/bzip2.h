#pragma once

#include <cstddef>
#include <string>

#include "core/base/limits.h"

/// One bzip2 stream; empty on failure.
std::string compress_bzip2(const std::string& bytes);

enum class Bzip2Failure { None, Damaged, CutShort, TooLarge };

/// What one bzip2 stream unpacks to.
struct Bzip2Text {
  /// All of it, or what came out before the failure.
  std::string bytes;
  Bzip2Failure failure = Bzip2Failure::None;
};

/// Unpacks the stream at the start of `stream` whole, however much it grows, but to no more than `most`
/// bytes: a longer text is TooLarge. Bytes after the end of the stream are ignored.
Bzip2Text unpack_bzip2(const std::string& stream, size_t most = marlo::limits::kMaxUnpackedBytes);

/// The text of unpack_bzip2; empty when the stream cannot be unpacked whole.
std::string decompress_bzip2(const std::string& stream);
