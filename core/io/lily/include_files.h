#pragma once

#include <string>

namespace marlo {

/// The text of an included file, from `firstFolder` (unless that is empty) or the standard search folders.
/// Empty when none has it. A song may come from anywhere, so a name that is absolute or climbs out of its
/// folder, or that leads out of it through a symbolic link, is never opened.
std::string read_included_file(const std::string& file, const std::string& firstFolder);

}  // namespace marlo
