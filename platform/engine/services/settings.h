#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// The key-value store. A value can be read back at once; the engine commits the writes of each frame
/// together, so a crash keeps all of them or none. Main thread only.
class Settings {
 public:
  /// A damaged file is set aside with a warning. Where no file can be kept, values last until the exit.
  explicit Settings(std::string path);
  ~Settings();

  /// `fallback` stands for a value that is absent or of another kind.
  int getInt(const std::string& key, int fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;

  void setInt(const std::string& key, int value) { set(key, value); }
  void setBool(const std::string& key, bool value) { set(key, value ? 1 : 0); }
  void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

  /// Writes that could not be saved are tried again with the next ones.
  void commit();

 private:
  using Value = std::variant<int, std::string>;

  int open();
  int load();
  bool setAside();
  bool save();
  void set(const std::string& key, Value value);

  std::string path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  std::map<std::string, Value> values_;
  std::map<std::string, Value> unsaved_;
  bool changed_ = false;
};

}  // namespace engine
