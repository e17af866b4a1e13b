#pragma once

#include <optional>
#include <string>

namespace marlo {

struct IncludedFile {
  std::string text;
  /// The folder beside the file, resolved: where the file's own includes are looked for first.
  std::string folder;
};

/// The included file, looked for beside the file that includes it (in `besideFolder`, unless that is empty),
/// then in `firstFolder` (unless that is empty), then in the standard search folders. None when no folder
/// has it, or when it is empty. A song may come from anywhere, so a name that is absolute or climbs out of
/// its folder, or that leads out of it through a symbolic link, is never opened; nor is a standard folder
/// that leads out of the folder it is named from, which is logged. Only beside an included file may a name
/// climb with "..", and only to a file inside `firstFolder`. A file longer than the text of a song may be
/// raises MarloException after only that much is read.
std::optional<IncludedFile> read_included_file(const std::string& file, const std::string& besideFolder,
                                               const std::string& firstFolder);

}  // namespace marlo
