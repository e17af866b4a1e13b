/*
 * Resolves names against two folders, reads whole assets and replaces whole files. Both folders go
 * through one check that turns a name leading outside into an empty path, which then fails like a
 * file that does not exist. Errors come back as results, and failed writes are also logged.
 */
#include "platform/engine/services/files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The path of `name` in `folder`; empty when the name leads out of it.
std::string inside(const std::string& folder, const std::string& name) {
  const fs::path path(name);
  // Compares whole path parts, so "a..b" is allowed, while "a/../b" is refused although it would
  // end up inside.
  const bool leaves = path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
  return leaves ? "" : folder + "/" + name;
}

}  // namespace

Files::Files(std::string assetFolder, std::string writableFolder)
    : assetFolder_(std::move(assetFolder)), writableFolder_(std::move(writableFolder)) {
  while (writableFolder_.size() > 1 && writableFolder_.back() == '/') writableFolder_.pop_back();
  // With an error code the call does not throw: a folder that cannot be made is logged, and the
  // object is still constructed.
  std::error_code error;
  fs::create_directories(writableFolder_, error);
  if (error) logging::warning("engine", "cannot create " + writableFolder_ + ": " + error.message());
}

std::string Files::assetPath(const std::string& name) const { return inside(assetFolder_, name); }

bool Files::hasAsset(const std::string& name) const {
  std::error_code error;
  return fs::is_regular_file(assetPath(name), error);
}

std::optional<std::string> Files::readAsset(const std::string& name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(assetPath(name), error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(assetPath(name), std::ios::binary);
  // Fails when fewer bytes arrive than the size promised, so a partly filled string is never
  // returned.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::writeFile(const std::string& name, std::string_view bytes) const {
  const std::string path = inside(writableFolder_, name);
  if (path.empty()) return false;
  // The process id keeps two running games from writing the same draft. Being in the same folder,
  // the draft can be renamed without crossing file systems.
  const std::string draft = path + ".part" + std::to_string(getpid());
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk may show only here; the stream is tested
  // afterwards.
  file.close();
  std::error_code error;
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  // Reached only on failure, so that no half-written draft stays behind.
  fs::remove(draft, error);
  logging::warning("engine", "cannot write " + path);
  return false;
}

}  // namespace engine
