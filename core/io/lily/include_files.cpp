#include "core/io/lily/include_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/base/files.h"
#include "core/base/text.h"

namespace marlo {
namespace {

bool staysInsideItsFolder(const std::string& file) {
  // The system would cut the name at a zero byte, and so open another file than the one checked here.
  if (file.empty() || file.front() == '/' || file.find('\0') != std::string::npos) return false;
  const std::vector<std::string> steps = split(file, '/');
  return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

/// All but the first are relative to the working folder.
std::vector<std::string> searchFolders(const std::string& firstFolder) {
  const std::string include_folder = "tests/tests_lily/";
  std::vector<std::string> folders = {include_folder, include_folder + "/include",
                                      "../" + include_folder + "/include", "../" + include_folder,
                                      include_folder + "/whole"};
  if (!firstFolder.empty()) folders.insert(folders.begin(), firstFolder);
  return folders;
}

/// The file with every link resolved, when it exists and still lies inside the folder: a link in the
/// folder may name any file of the machine.
std::optional<std::filesystem::path> resolvedInside(const std::string& folder, const std::string& file) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error) return std::nullopt;
  std::filesystem::path resolved = std::filesystem::canonical(root / file, error);
  if (error) return std::nullopt;
  const auto [inRoot, inResolved] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (inRoot != root.end() || inResolved == resolved.end()) return std::nullopt;
  return resolved;
}

}  // namespace

std::string read_included_file(const std::string& file, const std::string& firstFolder) {
  if (!staysInsideItsFolder(file)) return {};
  for (const std::string& folder : searchFolders(firstFolder)) {
    const std::optional<std::filesystem::path> resolved = resolvedInside(folder, file);
    if (!resolved) continue;
    std::string text = read_whole_file(resolved->string());
    if (!text.empty()) return text;
  }
  return {};
}

}  // namespace marlo
