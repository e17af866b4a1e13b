#include "platform/engine/services/settings.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/log/log.h"

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null on an error, which sqlite3_errcode then tells.
Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string textAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

void bindText(const Statement& statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// As opposed to a file that is locked, read-only or on a full disk. A plain error is a foreign table.
bool isDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

template <class Kind, class Map>
Kind valueOr(const Map& values, const std::string& key, const Kind& fallback) {
  const auto found = values.find(key);
  const Kind* value = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)), database_(nullptr, sqlite3_close) {
  int result = open();
  if (isDamage(result) && setAside()) result = open();
  if (result == SQLITE_OK) return;
  database_.reset();
  logging::warning(
      "settings", "cannot use " + path_ + " (" + sqlite3_errstr(result) + "), so progress will not be saved");
}

Settings::~Settings() {
  changed_ = !unsaved_.empty();
  commit();
}

int Settings::open() {
  sqlite3* database = nullptr;
  int result = sqlite3_open(std::filesystem::absolute(path_).c_str(), &database);
  database_.reset(database);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  result =
      execute(database, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  return result == SQLITE_OK ? load() : result;
}

int Settings::load() {
  const Statement check = prepare(database_.get(), "PRAGMA quick_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_.get());
  if (textAt(check, 0) != "ok") return SQLITE_CORRUPT;

  const Statement rows = prepare(database_.get(), "SELECT key, value FROM settings");
  if (!rows) return sqlite3_errcode(database_.get());
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
    values_[textAt(rows, 0)] = isNumber ? Value(sqlite3_column_int(rows.get(), 1)) : Value(textAt(rows, 1));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool Settings::setAside() {
  database_.reset();
  values_.clear();
  std::error_code error;
  std::string aside = path_ + ".damaged";
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = path_ + ".damaged-" + std::to_string(number);
  }
  std::filesystem::rename(path_, aside, error);
  if (error) return false;
  logging::warning("settings",
                   "the saved progress is damaged; it is kept as " + aside + " and the game starts afresh");
  return true;
}

int Settings::getInt(const std::string& key, int fallback) const { return valueOr(values_, key, fallback); }

bool Settings::getBool(const std::string& key, bool fallback) const {
  return getInt(key, fallback ? 1 : 0) != 0;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  return valueOr(values_, key, fallback);
}

void Settings::set(const std::string& key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_[key] = value;
  unsaved_[key] = std::move(value);
  changed_ = true;
}

void Settings::commit() {
  if (!std::exchange(changed_, false) || !database_) return;
  if (save()) return unsaved_.clear();
  logging::warning("settings", "cannot save to " + path_ + ": " + sqlite3_errmsg(database_.get()));
  execute(database_.get(), "ROLLBACK");
}

bool Settings::save() {
  if (execute(database_.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return false;
  const Statement write =
      prepare(database_.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
  if (!write) return false;
  for (const auto& [key, value] : unsaved_) {
    bindText(write, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(write.get(), 2, *number);
    } else {
      bindText(write, 2, std::get<std::string>(value));
    }
    if (sqlite3_step(write.get()) != SQLITE_DONE) return false;
    sqlite3_reset(write.get());
  }
  return execute(database_.get(), "COMMIT") == SQLITE_OK;
}

}  // namespace engine
