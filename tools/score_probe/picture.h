#pragma once

#include <string>
#include <vector>

namespace marlo {
class Scores;
}

namespace probe {

/// One part drawn as SVG. The options are --tab or --both, and --part N (from 1); any other raises
/// std::invalid_argument.
std::string picture(const marlo::Scores& song, const std::vector<std::string>& options);

}  // namespace probe
