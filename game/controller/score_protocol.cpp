/*
 * Builds the web requests for notation, for a score upload and for a song's high scores, and turns
 * the high-score reply into a HighScoreList. It sends nothing itself: the caller passes a request
 * to the HTTP client and hands the reply's body to parseHighScores. The reading helpers skip what
 * does not fit instead of failing, so a damaged reply gives a shorter or an empty list.
 */
#include "game/controller/score_protocol.h"

#include <nlohmann/json.hpp>

#include "core/base/md5.h"
#include "core/base/numbers.h"
#include "game/build_settings.h"

namespace {

using nlohmann::json;

engine::HttpRequest scoreServiceRequest(const std::string& query) {
  engine::HttpRequest request;
  request.url = build_settings::httpsBase() + "/rhythm/score" + query;
  request.headers = {"Content-Type: application/json; charset=utf-8"};
  request.caFile = build_settings::caFile();
  return request;
}

std::string jsonString(const std::string& text) {
  // Bytes that are not valid UTF-8 come out as the replacement character. With the default
  // handler, dump would throw on them.
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<int> numberOf(const json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_number()) return std::nullopt;
  return marlo::truncated(member->get<double>());
}

/// Names come from strangers: none may add a line to the list, or make a label of any size.
std::string shownName(const std::string& utf8) {
  std::string name;
  size_t characters = 0;
  for (const char letter : utf8) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    // Only the first byte of a UTF-8 character counts, so a two-byte "é" is one of the 40. The
    // loop ends at the first byte of the 41st, which never leaves half a character behind.
    if (startsCharacter && ++characters > HighScoreList::kMaxNameLength) break;
    name += byte < ' ' ? ' ' : letter;
  }
  return name;
}

std::vector<HighScoreList::Row> rowsOf(const json& entries) {
  std::vector<HighScoreList::Row> rows;
  for (const json& entry : entries) {
    const auto name = entry.find("username");
    const auto score = numberOf(entry, "score");
    // An entry without a text name and a numeric score is passed over and does not use up one of
    // the four rows.
    if (name == entry.end() || !name->is_string() || !score) continue;
    rows.push_back({shownName(name->get_ref<const std::string&>()), *score});
    if (rows.size() == HighScoreList::kMaxRows) break;
  }
  return rows;
}

}  // namespace

engine::HttpRequest notationRequest(const std::string& scoreId) {
  engine::HttpRequest request;
  request.url = build_settings::httpBase() + "/api/v1.2/score/" + scoreId;
  return request;
}

engine::HttpRequest uploadRequest(const std::string& songKey, int score, const std::string& deviceId,
                                  const std::string& playerName) {
  // The same text goes into the signature and into the body, so the two cannot differ in how the
  // number is written.
  const std::string scoreText = std::to_string(score);
  const std::string signature = md5(deviceId + build_settings::scoreKey() + scoreText);
  engine::HttpRequest request = scoreServiceRequest("");
  request.method = engine::HttpRequest::Method::Post;
  request.tag = "POST test1";
  // The order and the spacing are part of the format, the missing blank of the last member included.
  request.body = "{\"key\": " + jsonString(signature) + ", \"score\": " + scoreText +
                 ", \"device_id\": " + jsonString(deviceId) + ", \"username\": " + jsonString(playerName) +
                 ", \"song_id\":" + jsonString(songKey) + "}";
  return request;
}

engine::HttpRequest highScoresRequest(const std::string& songKey, const std::string& deviceId) {
  return scoreServiceRequest("?song_id=" + songKey + "&device_id=" + engine::percentEncoded(deviceId));
}

HighScoreList parseHighScores(std::string_view body) {
  // `find` finds nothing in what is not an object, so a failed parse needs no case of its own.
  const json reply = json::parse(body, nullptr, false);
  HighScoreList list;
  if (const auto entries = reply.find("objects"); entries != reply.end() && entries->is_array()) {
    // Taken from the raw array: if it has entries but none is usable, this is true while `rows` is
    // empty.
    list.hasEntries = !entries->empty();
    list.rows = rowsOf(*entries);
  }
  list.playersCount = numberOf(reply, "players_count").value_or(0);
  list.position = numberOf(reply, "position");
  list.starsToAdd = numberOf(reply, "addstar");
  return list;
}
