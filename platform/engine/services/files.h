#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The read-only assets, and the folder that the game may write to.
class Files {
 public:
  /// Creates the writable folder when it is missing.
  Files(std::string assetFolder, std::string writableFolder);

  /// An asset's name is a relative path; one that leaves the asset folder names nothing.
  bool hasAsset(const std::string& name) const;
  std::optional<std::string> readAsset(const std::string& name) const;
  std::string assetPath(const std::string& name) const;

  /// Has no slash at its end.
  const std::string& writableFolder() const { return writableFolder_; }

  /// Replaces a file of the writable folder, only ever by a complete one. False when that failed.
  bool writeFile(const std::string& name, std::string_view bytes) const;

 private:
  std::string assetFolder_;
  std::string writableFolder_;
};

}  // namespace engine
