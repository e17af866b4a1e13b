#pragma once

#include <memory>
#include <string>

namespace marlo {
class Scores;
}

/// The song as a WAV file that loops without a seam, at nearly full scale.
std::string musicLoopOf(const std::shared_ptr<marlo::Scores>& song, const std::string& soundFontPath);
