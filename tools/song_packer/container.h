#pragma once

#include <string>

namespace marlo {
class Scores;
}

/// The JSON score container of a song that is set up: each part a dump, in bzip2 and base64.
std::string containerOf(const marlo::Scores& song);
