#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/application.h"

namespace desktop {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// The whole desktop program. Its assets lie in "assets", beside the folder of the executable.
/// Gives the exit status: 0, 1 when it cannot run, or 2 for a wrong command line.
int runProgram(const std::vector<std::string>& arguments, const ApplicationFactory& createApplication);

}  // namespace desktop
