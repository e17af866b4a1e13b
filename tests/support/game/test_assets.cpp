/*
 * Builds a temporary asset folder that links to the build's files but holds song sheets of its
 * own, so that a test can replace or remove a sheet without touching the build.
 */
#include "tests/support/game/test_assets.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/songs/catalogue_rows.h"
#include "core/base/files.h"

namespace test {

namespace fs = std::filesystem;

std::string songContainer(const std::vector<SheetTrack>& tracks) {
  nlohmann::json list = nlohmann::json::array();
  for (const SheetTrack& track : tracks) {
    list.push_back({{"id", "track"}, {"score", track.notation}, {"midi", track.program}});
  }
  return nlohmann::json{{"tracks", list}}.dump();
}

TestAssets::TestAssets() {
  const fs::path built = BUILT_ASSETS;
  const fs::path game = fs::path(folder()) / "marlorhythm";
  fs::create_directories(game / "sheets");
  fs::create_directory_symlink(built / "common", fs::path(folder()) / "common");
  for (const fs::directory_entry& entry : fs::directory_iterator(built / "marlorhythm")) {
    // The sheets folder is left out: through a link to it, setSheet would write into the build's
    // files.
    if (entry.path().filename() != "sheets") fs::create_symlink(entry, game / entry.path().filename());
  }
  for (int index = 0; index < std::ssize(songs::kCatalogue); ++index) {
    // The song's track index must exist in its container, so a row with track 2 gets three copies
    // of the tune.
    setSheet(index, songContainer(std::vector(songs::kCatalogue[index].track + 1, SheetTrack{kShortTune})));
  }
}

void TestAssets::setSheet(int songIndex, const std::string& content) const {
  save_whole_file(sheetPath(songIndex), content);
}

void TestAssets::removeSheet(int songIndex) const { fs::remove(sheetPath(songIndex)); }

// Removes only the link; the build's folder behind it stays.
void TestAssets::removeSoundFont() const { fs::remove(folder() + "/common"); }

std::string TestAssets::sheetPath(int songIndex) const {
  return folder() + "/marlorhythm/sheets/" + std::string(songs::kCatalogue.at(songIndex).scoreId);
}

}  // namespace test
