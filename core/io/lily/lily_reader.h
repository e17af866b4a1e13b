#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reads notation text, a subset of the LilyPond language. In all three entries `name` is the first folder
// searched for the files that the text includes (none when empty), after the folder beside an included file
// for its own includes; a text that cannot be read raises MarloException.
namespace marlo {

class Score;
class Scores;

/// The song of the text, set up. A `resolution` of 0 leaves the choice to the reader.
std::shared_ptr<Scores> convert_from_lily(const std::string& text, const std::string& name,
                                          uint32_t resolution);

/// The parts of the text, not set up.
std::vector<std::shared_ptr<Score>> convert_from_lily_to_vec(const std::string& text, const std::string& name,
                                                             uint32_t resolution);

/// The first part of the text, not set up; a new empty part when the text makes none.
std::shared_ptr<Score> convert_from_single_lily(const std::string& text, const std::string& name);

}  // namespace marlo
