#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A payload is one track of a stored or downloaded song: a binary dump or notation text, in any layers of
// bzip2 and base64. Its form is recognised by its content. A payload whose bzip2 or base64 cannot be
// unpacked is left out with a warning that names its track; what else cannot be read raises MarloException.
namespace marlo {

class AbstractScoreManager;
class Score;
class Scores;

/// The parts of one payload, not set up. `contentFlag` becomes whether they lack end-of-measure marks; it
/// stays as it is when the payload holds nothing. `name` is the first folder searched for included files.
std::vector<std::shared_ptr<Score>> convertScoreBase(const std::string& payload, bool& contentFlag,
                                                     const std::string& name);

/// The parts of all payloads as one song, set up. Raises MarloException when every payload is left out.
std::shared_ptr<Scores> convertScores(const std::vector<std::string>& payloads, const std::string& name,
                                      bool splitVoices);

/// Hands the song of the payloads to the manager, and answers the payloads, by index, that are left out. A
/// part beyond a list keeps its own name or program.
std::vector<size_t> addScores(AbstractScoreManager& manager, const std::vector<std::string>& payloads,
                              const std::vector<std::string>& names, const std::vector<int>& programs,
                              bool splitVoices);

/// The same with the names "0", "1" and so on, and program 0.
std::vector<size_t> addScores(AbstractScoreManager& manager, const std::vector<std::string>& payloads);

}  // namespace marlo
