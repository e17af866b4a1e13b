#pragma once

#include <string>

/// The file's bytes; empty when it is missing, unreadable or a folder.
std::string read_whole_file(const std::string& path);

/// Creates or replaces the file. A failure is logged and answered with false.
bool save_whole_file(const std::string& path, const std::string& content);
