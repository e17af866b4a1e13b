#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/services/http_client.h"

// What the game asks of the score server, and what it reads in the answers.

engine::HttpRequest notationRequest(const std::string& scoreId);

engine::HttpRequest uploadRequest(const std::string& songKey, int score, const std::string& deviceId,
                                  const std::string& playerName);

engine::HttpRequest highScoresRequest(const std::string& songKey, const std::string& deviceId);

inline bool isSuccess(const engine::HttpResponse& response) { return response.status == 200; }

/// The worldwide list of one song.
struct HighScoreList {
  static constexpr size_t kMaxRows = 4;
  static constexpr size_t kMaxNameLength = 40;  ///< in characters

  struct Row {
    /// One line, cut to kMaxNameLength.
    std::string username;
    int score = 0;

    friend bool operator==(const Row&, const Row&) = default;
  };

  /// Whether the server listed anything, usable or not.
  bool hasEntries = false;
  /// The best first.
  std::vector<Row> rows;
  int playersCount = 0;
  /// The player's place, from 0.
  std::optional<int> position;
  /// A gift, or when negative a fine.
  std::optional<int> starsToAdd;
};

/// Takes any bytes. A member that is missing or of the wrong type is left out; numbers are clamped to an int.
HighScoreList parseHighScores(std::string_view body);
