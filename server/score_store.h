#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/database.h"

namespace server {

struct Upload {
  std::string songKey;
  std::string deviceId;
  std::string username;
  int64_t score = 0;
};

struct Ranking {
  struct Row {
    std::string username;
    int64_t score = 0;
  };

  /// Best first; of equal scores, the one that came first.
  std::vector<Row> best;
  int64_t playerCount = 0;
  /// The asking device's place, from 0.
  std::optional<int64_t> position;
};

/// One best score per song and device. Safe on any thread; failures throw std::runtime_error.
class ScoreStore {
 public:
  static constexpr int64_t kListLength = 10;

  explicit ScoreStore(const std::string& path);

  /// Keeps each upload that beats its device's best, and returns once that is on the disk.
  void keepBests(std::span<const Upload> uploads);

  Ranking ranking(const std::string& songKey, const std::string& deviceId);

 private:
  std::mutex mutex_;
  Database database_;
};

}  // namespace server
