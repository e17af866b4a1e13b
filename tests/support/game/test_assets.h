#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace test {

/// One track of a song for a test.
struct SheetTrack {
  std::string notation;
  int program = 0;
};

/// The tracks as the JSON container that the assets and the server hold.
std::string songContainer(const std::vector<SheetTrack>& tracks);

/// Two seconds of music that uses every lane: eight chords, worth 275 points.
inline constexpr char kShortTune[] = R"({ \tempo 4 = 120 c'8 cis'8 d'8 dis'8 <c' d'>8 cis'8 d'8 dis'8 })";

/// The build's assets, with kShortTune on every track of every song.
class TestAssets {
 public:
  TestAssets();

  /// The folder around the assets, laid out like the build's.
  const TempFolder& root() const { return root_; }
  std::string folder() const { return root_ / "assets"; }

  void setSheet(int songIndex, const std::string& content) const;
  void removeSheet(int songIndex) const;
  /// Takes away the asset folder "common".
  void removeSoundFont() const;

 private:
  std::string sheetPath(int songIndex) const;

  TempFolder root_;
};

}  // namespace test
