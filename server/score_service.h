#pragma once

#include <cstddef>
#include <string>

#include "server/score_store.h"

namespace server {

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Forbidden = 403,
  NotFound = 404,
  TooLarge = 413,
  Failed = 500
};

/// `body` is JSON: the answer, or an object whose "error" says what was wrong.
struct Reply {
  Status status = Status::Ok;
  std::string body;
};

Reply refusal(Status status, const std::string& reason);

/// What the three requests of the game mean, apart from HTTP. Safe on any thread.
class ScoreService {
 public:
  static constexpr size_t kMaxUploadBytes = 4096;

  ScoreService(const std::string& databasePath, std::string sheetFolder, std::string scoreKey);

  Reply notation(const std::string& scoreId) const;
  Reply upload(const std::string& body);
  Reply list(const std::string& songKey, const std::string& deviceId);

 private:
  bool isSigned(const Upload& upload, const std::string& signature) const;

  ScoreStore store_;
  std::string sheetFolder_;
  std::string scoreKey_;
};

}  // namespace server
