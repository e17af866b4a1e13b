#pragma once

#include <string>

namespace marlo {

class AbstractScoreManager;

/// Loads a JSON score container: {"tracks": [{"score", "id", "midi"?, "volume"?}...], "tempo"?}.
/// Any other shape, and a text longer or with more values than a container may have, raises MarloException;
/// the manager keeps its song. A track whose payload cannot be unpacked is left out with a warning, and a
/// container of which every track is left out raises too.
void convert_from_json(AbstractScoreManager& manager, const std::string& content);

}  // namespace marlo
