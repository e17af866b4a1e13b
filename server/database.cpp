/*
 * Wraps an SQLite connection and its prepared statements in owners that close them, and check
 * turns a failing status into an exception. A query prepares the SQL, binds the values in order
 * and returns Rows, which steps through the result one row at a time. Rows must be gone before
 * their Database, since sqlite3_close refuses while a statement is left.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

void check(int status) {
  if (status != SQLITE_OK) throw std::runtime_error(std::string("score database: ") + sqlite3_errstr(status));
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need only last until this returns.
int bindValue(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, place, *number);
  const auto text = std::get<std::string_view>(value);
  // SQLite would take the null pointer of an empty view for NULL.
  return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

bool Rows::next() {
  const int status = sqlite3_step(statement_.get());
  if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
  return status == SQLITE_ROW;
}

int64_t Rows::number(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string Rows::text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_.get(), column);
  // A NULL column gives a null pointer and 0 bytes, hence an empty string.
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(path.c_str(), &connection);
  // sqlite3_open can hand out a connection even when it fails, and that one must be closed too, so
  // it is owned before the check can throw.
  connection_.reset(connection);
  check(status);
  check(sqlite3_busy_timeout(connection, kBusyTimeoutMs));
}

void Database::execute(const char* sql) {
  check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

// The result is ignored, because ROLLBACK fails when SQLite has already ended the transaction
// itself.
void Database::rollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

Rows Database::query(const char* sql, std::initializer_list<Value> values) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  // Owned before binding, so a bind that throws still finalizes the statement.
  Rows rows(statement);
  int place = 0;
  for (const Value& value : values) check(bindValue(statement, ++place, value));
  return rows;
}

}  // namespace server
