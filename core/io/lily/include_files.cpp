#include "core/io/lily/include_files.h"

#include <algorithm>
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

}  // namespace

std::string read_included_file(const std::string& file, const std::string& firstFolder) {
  if (!staysInsideItsFolder(file)) return {};
  for (const std::string& folder : searchFolders(firstFolder)) {
    std::string text = read_whole_file(folder + "/" + file);
    if (!text.empty()) return text;
  }
  return {};
}

}  // namespace marlo
