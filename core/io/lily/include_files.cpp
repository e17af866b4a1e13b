#include "core/io/lily/include_files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/base/error.h"
#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/text.h"

namespace marlo {
namespace {

namespace fs = std::filesystem;

/// Not absolute, and free of zero bytes: the system would cut the name there, and so open another file than
/// the one checked here.
bool isRelativeName(const std::string& file) {
  return !file.empty() && file.front() != '/' && file.find('\0') == std::string::npos;
}

bool climbs(const std::string& file) {
  const std::vector<std::string> steps = split(file, '/');
  return std::find(steps.begin(), steps.end(), "..") != steps.end();
}

/// Whether `inner` is `outer` or lies inside it; both resolved.
bool liesWithin(const fs::path& outer, const fs::path& inner) {
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

/// The path with every link resolved, when it exists.
std::optional<fs::path> resolved(const fs::path& path) {
  std::error_code error;
  fs::path result = fs::canonical(path, error);
  if (error) return std::nullopt;
  return result;
}

/// The folder where it resolves inside the folder that it is named from: the working folder, or the folder
/// above it for a name that begins with "..". A link there may lead anywhere on the machine.
std::optional<fs::path> searchFolder(const std::string& name) {
  std::optional<fs::path> folder = resolved(name);
  if (!folder) return std::nullopt;
  const std::optional<fs::path> base = resolved(name.starts_with("../") ? ".." : ".");
  if (base && liesWithin(*base, *folder)) return folder;
  MARLO_WARNING("INCLUDE FOLDER LEADS OUTSIDE THE FOLDER IT IS NAMED FROM:<" + name + ">");
  return std::nullopt;
}

/// The file named from `folder` with every link resolved, when it exists and still lies inside `root`: a
/// link in the folder may name any file of the machine.
std::optional<fs::path> resolvedInside(const fs::path& root, const fs::path& folder,
                                       const std::string& file) {
  std::optional<fs::path> path = resolved(folder / file);
  if (!path || !liesWithin(root, *path) || *path == root) return std::nullopt;
  return path;
}

/// The folder beside the file as it is named, when that stays inside `root`.
std::string folderBeside(const fs::path& root, const fs::path& folder, const std::string& file) {
  const std::optional<fs::path> beside = resolved(folder / fs::path(file).parent_path());
  if (beside && liesWithin(root, *beside)) return beside->string();
  MARLO_WARNING("INCLUDE FOLDER LEADS OUTSIDE THE FOLDER IT IS NAMED FROM:<" +
                (folder / file).parent_path().string() + ">");
  return {};
}

}  // namespace

std::optional<IncludedFile> read_included_file(const std::string& file, const std::string& besideFolder,
                                               const std::string& firstFolder) {
  if (!isRelativeName(file)) return std::nullopt;
  // Only a name beside an included file may climb, and only as far as the song's own folder.
  const bool climbing = climbs(file);
  const std::optional<fs::path> first = firstFolder.empty() ? std::nullopt : resolved(firstFolder);
  const auto readFrom = [&](const fs::path& root, const fs::path& folder) -> std::optional<IncludedFile> {
    const std::optional<fs::path> path = resolvedInside(root, folder, file);
    if (!path) return std::nullopt;
    std::string text = read_whole_file(path->string(), limits::kMaxTextBytes);
    if (text.size() > limits::kMaxTextBytes) {
      raise_exception("The included file " + file + " is larger than " +
                      std::to_string(limits::kMaxTextBytes >> 20) + " MB");
    }
    if (text.empty()) return std::nullopt;
    return IncludedFile{std::move(text), folderBeside(root, folder, file)};
  };

  if (!besideFolder.empty() && (!climbing || first)) {
    if (std::optional<IncludedFile> found =
            readFrom(climbing ? *first : fs::path(besideFolder), besideFolder)) {
      return found;
    }
  }
  if (climbing) return std::nullopt;
  // The caller's choice, taken as it is.
  if (first) {
    if (std::optional<IncludedFile> found = readFrom(*first, *first)) return found;
  }
  const std::string include_folder = "tests/tests_lily/";
  for (const std::string& name :
       {include_folder, include_folder + "/include", "../" + include_folder + "/include",
        "../" + include_folder, include_folder + "/whole"}) {
    if (const std::optional<fs::path> folder = searchFolder(name)) {
      if (std::optional<IncludedFile> found = readFrom(*folder, *folder)) return found;
    }
  }
  return std::nullopt;
}

}  // namespace marlo
