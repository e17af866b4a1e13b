#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The rows of one statement. Every failure throws std::runtime_error.
class Rows {
 public:
  explicit Rows(sqlite3_stmt* statement);

  /// Moves to the next row; false when there is none.
  bool next();
  int64_t number(int column) const;
  std::string text(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// One SQLite connection, for one thread at a time. Every failure throws std::runtime_error.
class Database {
 public:
  using Value = std::variant<int64_t, std::string_view>;

  explicit Database(const std::string& path);

  /// Runs statements that take no values.
  void execute(const char* sql);

  /// Gives up the open transaction, if a failure has not already done so.
  void rollBack() noexcept;

  /// Prepares one statement with its values bound to ?1, ?2 and so on. It runs with Rows::next.
  Rows query(const char* sql, std::initializer_list<Value> values);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
