/*
 * Reads and writes files whole and in binary mode, so that no line ending is translated.
 */
#include "core/base/files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/base/error.h"
#include "core/base/log.h"

std::string read_whole_file(const std::string& path, size_t most) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {};
  // kAnyFileSize is one below the largest size_t, so that adding 1 here cannot wrap round to 0.
  std::string content(static_cast<size_t>(std::min<uintmax_t>(size, uintmax_t{most} + 1)), '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that has become shorter since it was measured fails here and counts as unreadable.
  if (!file.read(content.data(), std::ssize(content))) return {};
  return content;
}

void refuse_larger_file(const std::string& content, size_t most, const std::string& kind) {
  if (content.size() <= most) return;
  constexpr size_t kMegabyte = size_t{1} << 20;
  // 16,777,216 reads "16 MB", but 1,500,000 reads "1500000 bytes".
  const std::string limit = most >= kMegabyte && most % kMegabyte == 0
                                ? std::to_string(most / kMegabyte) + " MB"
                                : std::to_string(most) + " bytes";
  raise_exception("The " + kind + " file is larger than " + limit);
}

bool save_whole_file(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(content.data(), std::ssize(content));
  // Closing writes out what is still buffered, so the stream is tested only afterwards.
  file.close();
  if (!file) MARLO_WARNING("File fail " + path);
  return !file.fail();
}
