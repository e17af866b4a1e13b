#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace desktop {

struct CommandLine {
  bool help = false;
  bool verbose = false;
  std::string dataFolder;  ///< the XDG data folder unless one was given
  std::optional<engine::Size> window;
};

extern const char* const kUsage;

/// Throws std::invalid_argument with a message for the user.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace desktop
