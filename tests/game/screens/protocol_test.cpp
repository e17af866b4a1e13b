/*
 * Checks, without running a game, the requests that upload a score or ask for the high scores, and
 * the parser that turns a reply into a HighScoreList. The parser must cope with whatever a server
 * sends: it skips or clamps what it cannot use.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>

#include "game/controller/score_protocol.h"

namespace {

using Row = HighScoreList::Row;
using testing::ElementsAre;

TEST(ScoreProtocol, AnUploadIsSignedAndSpacedExactly) {
  setenv("PLINKORO_SCORE_KEY", "0123456789", 1);
  const engine::HttpRequest request = uploadRequest("v7_abc_0", 1250, "phone", "A \"B\"\\\n");
  unsetenv("PLINKORO_SCORE_KEY");
  EXPECT_EQ(request.body,
            R"({"key": "ef94378ffdd964795c20012a8abe0262", "score": 1250, "device_id": "phone", )"
            R"("username": "A \"B\"\\\n", "song_id":"v7_abc_0"})");
  EXPECT_EQ(request.method, engine::HttpRequest::Method::Post);
  EXPECT_THAT(request.url, testing::MatchesRegex("https://.*/rhythm/score"));
  EXPECT_THAT(request.headers, ElementsAre("Content-Type: application/json; charset=utf-8"));
  // This one is built with no key set, and the byte FF never occurs in UTF-8.
  EXPECT_NO_THROW(uploadRequest("v7_abc_0", 0, "", "not UTF-8: \xFF"));
}

TEST(ScoreProtocol, TheDeviceIdCannotChangeTheQuery) {
  // Unescaped, the & would begin a second song_id and the # would cut off the rest.
  EXPECT_THAT(highScoresRequest("v7_abc_0", "a&song_id=x #").url,
              testing::EndsWith("/rhythm/score?song_id=v7_abc_0&device_id=a%26song_id%3Dx%20%23"));
}

TEST(ScoreProtocol, AListGivesItsFirstFourUsableRows) {
  const HighScoreList list = parseHighScores(R"({"objects": [
      {"username": "a", "score": 9.9}, 7, {"username": 1, "score": 8}, {"username": "b", "score": "7"},
      {"username": "two\nlines", "score": 1e99}, {"username": "d", "score": -1e99},
      {"username": ")" + std::string(39, 'x') +
                                             R"(ééé", "score": 0}, {"username": "fifth", "score": 0}]})");
  // Fractions are cut, huge scores clamped, line breaks become spaces, and names end after 40
  // characters, not bytes.
  EXPECT_THAT(list.rows, ElementsAre(Row{"a", 9}, Row{"two lines", INT_MAX}, Row{"d", INT_MIN},
                                     Row{std::string(39, 'x') + "é", 0}));
}

TEST(ScoreProtocol, WhatIsMissingOrOfTheWrongTypeIsLeftOut) {
  for (const std::string& body :
       {std::string("<html>"), std::string("[1]"), std::string(100'000, '['),
        std::string(R"({"objects": {"a": 1}, "position": "1", "addstar": null})")}) {
    const HighScoreList list = parseHighScores(body);
    EXPECT_FALSE(list.hasEntries || list.position || list.starsToAdd) << body.substr(0, 60);
  }
  const HighScoreList list = parseHighScores(R"({"objects": [null], "position": 0, "addstar": -2.5})");
  // A list without usable rows still counts as a list.
  EXPECT_TRUE(list.hasEntries && list.rows.empty());
  EXPECT_EQ(list.position, 0);
  EXPECT_EQ(list.starsToAdd, -2);
}

}  // namespace
