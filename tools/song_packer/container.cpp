/*
 * Walks the parts in order, packs each one's dump, and collects them with their program and volume
 * in a "tracks" array that is returned as JSON text.
 */
#include "tools/song_packer/container.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/base/base64.h"
#include "core/base/bzip2.h"
#include "core/dump/dump.h"
#include "core/score/scores.h"

std::string containerOf(const marlo::Scores& song) {
  nlohmann::json tracks = nlohmann::json::array();
  for (const auto& part : song.parts) {
    // The size counts the tracks already added, so the ids run "track 0", "track 1" and so on.
    const std::string id = "track " + std::to_string(tracks.size());
    const std::string dump = marlo::memdump(*part);
    // Unpacked again straight away, so a stream that doesn't give back the same dump stops the
    // packing here.
    const std::string packed = compress_bzip2(dump);
    // The game unpacks no stream to more than 100 times its size.
    if (decompress_bzip2(packed) != dump) throw std::runtime_error(id + " could not be unpacked again");
    tracks.push_back({{"id", id},
                      {"midi", part->getProgram()},
                      {"volume", part->volume},
                      {"score", base64_encode(packed)}});
  }
  return nlohmann::json{{"tracks", tracks}}.dump();
}
