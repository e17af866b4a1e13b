#pragma once

#include <string>

namespace marlo {

class AbstractScoreManager;

/// Loads a JSON score container: {"tracks": [{"score", "id", "midi"?, "volume"?}...], "tempo"?}.
/// Any other shape, and a text longer or with more values than a container may have, raises MarloException;
/// the manager keeps its song.
void convert_from_json(AbstractScoreManager& manager, const std::string& content);

}  // namespace marlo
