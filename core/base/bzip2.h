#pragma once

#include <string>

/// One bzip2 stream; empty on failure.
std::string compress_bzip2(const std::string& bytes);

/// Empty when the stream is damaged, or unpacks to more than 100 times its own length.
std::string decompress_bzip2(const std::string& stream);
