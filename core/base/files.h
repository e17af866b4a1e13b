#pragma once

#include <cstddef>
#include <limits>
#include <string>

/// No bound on what `read_whole_file` reads.
inline constexpr size_t kAnyFileSize = std::numeric_limits<size_t>::max() - 1;

/// The file's bytes; empty when it is missing, unreadable or a folder. Of a file longer than `most` bytes
/// only the first `most` + 1 are read: enough for a reader to refuse it, without holding all of it.
std::string read_whole_file(const std::string& path, size_t most = kAnyFileSize);

/// Raises MarloException when `content`, the whole or the beginning of a file, is longer than `most` bytes.
/// `kind` names the file in the message: "The MIDI file is larger than 16 MB".
void refuse_larger_file(const std::string& content, size_t most, const std::string& kind);

/// Creates or replaces the file. A failure is logged and answered with false.
bool save_whole_file(const std::string& path, const std::string& content);
