#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The lines of a MusicXML document's work title, credits and creators, in that order; none for a text
/// that does not parse.
std::vector<std::string> extract_metadata_from_content(const std::string& content);

/// The same for a file.
std::vector<std::string> extract_metadata(const std::string& path);

/// Cuts at every carriage return and line feed, and drops the empty lines.
std::vector<std::string> split_lines(std::string_view text);

/// Empty for a file that cannot be opened. Of a file longer than a document may be, only enough is read for
/// `extract_metadata_from_content` to refuse it.
std::string read_metadata_file(const std::string& path);
