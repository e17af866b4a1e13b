/*
 * Answers the game's requests for notation, uploads and lists. Input is checked first, against the
 * song catalogue and the expected shape, and a fault becomes a refusal before a file or the
 * database is touched. Failures of the store pass through as exceptions, which the listener turns
 * into a reply. No lock is needed here: after construction the strings are only read, and store_
 * locks for itself.
 */
#include "server/score_service.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "assets/songs/catalogue_rows.h"
#include "core/base/files.h"
#include "core/base/md5.h"
#include "core/base/names.h"

namespace server {
namespace {

using nlohmann::json;

constexpr size_t kMaxDeviceIdBytes = 128;
constexpr size_t kMaxUsernameBytes = 512;

// An exact match is required, so only names from the catalogue are ever joined to the sheet
// folder.
bool isScoreId(const std::string& text) {
  return std::any_of(songs::kCatalogue.begin(), songs::kCatalogue.end(),
                     [&](const songs::CatalogueRow& row) { return row.scoreId == text; });
}

bool isSongKey(const std::string& text) {
  return std::any_of(songs::kCatalogue.begin(), songs::kCatalogue.end(), [&](const songs::CatalogueRow& row) {
    return songs::songKey(row.scoreId, row.track) == text;
  });
}

/// Short, and free of the control characters that break a line.
bool isOneLine(const std::string& text, size_t maxBytes) {
  // The byte must be unsigned: as signed values, the bytes of UTF-8 letters would be negative and
  // count as control characters. The limit is in bytes, not letters.
  return text.size() <= maxBytes && std::none_of(text.begin(), text.end(), [](unsigned char byte) {
           return byte < ' ' || byte == 0x7f;
         });
}

/// What is wrong with a name for everybody's list; empty when nothing is.
std::string usernameFault(const std::string& name) {
  if (name.size() > kMaxUsernameBytes) return "username is not one short line";
  switch (marlo::nameFault(name)) {
    case marlo::NameFault::None:
      return {};
    case marlo::NameFault::ShowsNothing:
      return "username has no visible character";
    case marlo::NameFault::BreaksTheLine:
      return "username is not one short line";
  }
  return {};
}

/// What is wrong with the shape of an upload; empty when nothing is.
std::string shapeFault(const json& upload) {
  // Text that did not parse arrives as a discarded value and ends here too. The order of the
  // checks matters: reading a missing member of a const object is undefined, and the conversions
  // further down throw on a wrong type.
  if (!upload.is_object()) return "the body is not a JSON object";
  for (const std::string member : {"key", "device_id", "username", "song_id"}) {
    if (!upload.contains(member) || !upload[member].is_string()) return member + " is not a string";
  }
  // The parser stores -1 as signed and 5.0 as floating point, so both are refused. Comparing in 64
  // bits keeps 4294967296 from wrapping to 0.
  if (!upload.contains("score") || !upload["score"].is_number_unsigned() ||
      upload["score"].get<uint64_t>() > INT32_MAX) {
    return "score is not a whole number from 0 to 2147483647";
  }
  if (!isSongKey(upload["song_id"])) return "song_id is not a song of the game";
  if (!isOneLine(upload["device_id"], kMaxDeviceIdBytes)) return "device_id is not one short line";
  return usernameFault(upload["username"]);
}

}  // namespace

Reply refusal(Status status, const std::string& reason) { return {status, json{{"error", reason}}.dump()}; }

ScoreService::ScoreService(const std::string& databasePath, std::string sheetFolder, std::string scoreKey)
    : store_(databasePath), sheetFolder_(std::move(sheetFolder)), scoreKey_(std::move(scoreKey)) {}

Reply ScoreService::notation(const std::string& scoreId) const {
  // An unknown id and an empty file end in the same refusal.
  std::string container = isScoreId(scoreId) ? read_whole_file(sheetFolder_ + "/" + scoreId) : "";
  if (container.empty()) return refusal(Status::NotFound, "no such score");
  return {Status::Ok, std::move(container)};
}

Reply ScoreService::upload(const std::string& body) {
  const json fields = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (const std::string fault = shapeFault(fields); !fault.empty()) return refusal(Status::BadRequest, fault);

  const Upload upload{fields["song_id"], fields["device_id"], fields["username"], fields["score"]};
  if (!isSigned(upload, fields["key"])) return refusal(Status::Forbidden, "wrong signature");
  // This returns after the commit, so Ok means that the score was dealt with on disk. A score that
  // does not beat the device's best changes nothing and is still answered with Ok.
  store_.keepBests({&upload, 1});
  return {Status::Ok, "{}"};
}

Reply ScoreService::list(const std::string& songKey, const std::string& deviceId) {
  if (!isSongKey(songKey)) return refusal(Status::BadRequest, "song_id is not a song of the game");

  const Ranking ranking = store_.ranking(songKey, deviceId);
  json answer = {{"objects", json::array()}, {"players_count", ranking.playerCount}};
  for (const Ranking::Row& row : ranking.best) {
    answer["objects"].push_back({{"username", row.username}, {"score", row.score}});
  }
  // Tests for presence, not value, so the first place is sent as 0. A device with no score for the
  // song gets no position.
  if (ranking.position) answer["position"] = *ranking.position;
  return {Status::Ok, answer.dump()};
}

// The hash covers the device id, the key and the score in decimal, in that order: device ab with
// score 120 hashes ab, the key, then 120. CRYPTO_memcmp reads equal lengths and takes the same
// time wherever they differ, so the sizes are compared first.
bool ScoreService::isSigned(const Upload& upload, const std::string& signature) const {
  const std::string expected = md5(upload.deviceId + scoreKey_ + std::to_string(upload.score));
  return signature.size() == expected.size() &&
         CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace server
