/*
 * Unpacks a JSON score container into the manager. The text is measured, parsed and copied into
 * three parallel lists before the manager is touched, so a malformed track late in the array
 * cannot leave half a song behind. Tempo and volumes come after the tracks are added, because they
 * apply to the song just loaded.
 */
#include "core/io/json/container.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/base/numbers.h"
#include "core/io/json/container_size.h"
#include "core/io/payload.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {
namespace {

using nlohmann::json;

// A member of the wrong type counts as absent: "midi": "25" is text, so the track gets program 0.
std::optional<double> numberIn(const json& object, const char* key) {
  const auto member = object.find(key);
  return member != object.end() && member->is_number() ? std::optional(member->get<double>()) : std::nullopt;
}

std::string textIn(const json& track, const std::string& key, size_t index) {
  const auto member = track.find(key);
  // A track that is not an object has no members to find, so it raises here too.
  if (member == track.end() || !member->is_string()) {
    raise_exception("Track " + std::to_string(index) + " of the score container has no \"" + key + "\" text");
  }
  return member->get<std::string>();
}

}  // namespace

void convert_from_json(AbstractScoreManager& manager, const std::string& content) {
  const LogRepeats repeats;
  if (content.empty()) {
    MARLO_WARNING("data empty");
    return;
  }
  refuseOversizedContainer(content);
  // A syntax error yields a discarded value instead of a throw; that is no object, so the next
  // check reports it.
  const json container = json::parse(content, nullptr, /*allow_exceptions=*/false);
  raise_exception("The score container is not a JSON object", !container.is_object());
  const auto tracks = container.find("tracks");
  raise_exception("The score container has no \"tracks\" array",
                  tracks == container.end() || !tracks->is_array());

  std::vector<std::string> payloads;
  std::vector<std::string> names;
  std::vector<int> programs;
  for (const json& track : *tracks) {
    const size_t index = payloads.size();
    payloads.push_back(textIn(track, "score", index));
    names.push_back(textIn(track, "id", index));
    programs.push_back(truncated(numberIn(track, "midi").value_or(0)));
  }
  const std::vector<size_t> leftOut = addScores(manager, payloads, names, programs, false);

  if (const auto tempo = numberIn(container, "tempo")) manager.changeTempo(truncated<unsigned>(*tempo));
  // A track that is left out has no part, so the parts of the tracks after it come one place earlier.
  unsigned part = 0;
  // With three tracks and leftOut holding 1, track 0 sets part 0 and track 2 sets part 1.
  for (size_t index = 0; index < tracks->size(); ++index) {
    if (std::ranges::find(leftOut, index) != leftOut.end()) continue;
    if (const auto volume = numberIn((*tracks)[index], "volume"))
      manager.setVolumeTrack(part, truncated(*volume));
    ++part;
  }
}

}  // namespace marlo
