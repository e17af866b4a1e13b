#include <gmock/gmock.h>

#include <filesystem>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "tests/core/io/reading.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace marlo {
namespace {

using namespace test;
namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// Works in another folder for as long as it lives.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~WorkingFolder() { fs::current_path(previous_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path previous_;
};

// The song's folder holds b.ily (64) and d.ily (69); sub/ holds a.ily, b.ily (62) and d.ily (67), and
// sub/deep/ c.ily and d.ily (65).
TEST(LilyIncludes, AnIncludedFileFindsItsOwnIncludesBesideItFirst) {
  const TempFolder folder;
  const std::string song = folder / "song";
  fs::create_directories(song + "/sub/deep");
  save_whole_file(song + "/b.ily", "e'4");
  save_whole_file(song + "/d.ily", "a'4");
  save_whole_file(song + "/sub/b.ily", "d'4");
  save_whole_file(song + "/sub/d.ily", "g'4");
  save_whole_file(song + "/sub/deep/d.ily", "f'4");
  save_whole_file(song + "/sub/a.ily", R"(c'4 \include "b.ily")");
  save_whole_file(song + "/sub/deep/c.ily", R"(c'4 \include "d.ily")");
  save_whole_file(song + "/sub/chain.ily", R"(\include "deep/c.ily" \include "d.ily")");
  save_whole_file(song + "/sub/old.ily", R"(\include "sub/b.ily" \include "b.ily" \include "d.ily")");
  save_whole_file(song + "/sub/only.ily", R"(\include "deep/only.ily")");
  save_whole_file(song + "/sub/deep/only.ily", R"(\include "b.ily")");
  save_whole_file(song + "/sub/tune.ily", R"(tune = { \include "b.ily" })");
  save_whole_file(song + "/sub/twice.ily",
                  R"(twice = #(define-music-function (x) (y?) #{ \include "b.ily" #}))");
  save_whole_file(song + "/sub/up.ily", R"(\include "../b.ily")");
  save_whole_file(song + "/sub/deep/up.ily", R"(\include "../d.ily" \include "../../d.ily")");
  fs::create_directory_symlink(song + "/sub", song + "/same");

  const std::vector<Case> cases = {
      {R"(\include "sub/a.ily")", "60@0 62@1"},
      {R"(\include "sub/a.ily" \include "b.ily")", "60@0 62@1 64@2"},
      // Only the including file's own folder comes before the song's, however deep.
      {R"(\include "sub/chain.ily")", "60@0 65@1 67@2"},
      {R"(\include "sub/only.ily")", "64@0"},
      // What older files name from the song's folder is found there.
      {R"(\include "sub/old.ily")", "62@0 62@1 67@2"},
      // A variable's include is looked for from where the variable was written.
      {R"(\include "sub/tune.ily" \tune \tune)", "62@0 62@1"},
      {R"(\include "sub/twice.ily" \twice z \twice z)", "62@0 62@1"},
      {R"(\include "same/a.ily")", "60@0 62@1"},
      // Beside an included file a name may climb, as far as the song's folder.
      {R"(\include "sub/up.ily")", "64@0"},
      {R"(\include "sub/deep/up.ily")", "67@0 69@1"},
  };
  for (const auto& [text, notes] : cases) EXPECT_EQ(notesOf(text, song), notes) << text;
}

TEST(LilyIncludes, AnIncludedFileOpensNothingOutsideTheFolderItWasFoundIn) {
  const TempFolder folder;
  const std::string song = folder / "song";
  fs::create_directories(song + "/sub");
  fs::create_directories(folder / "away");
  save_whole_file(song + "/b.ily", "e'4");
  save_whole_file(song + "/sub/a.ily", R"(c'4 \include "b.ily")");
  save_whole_file(song + "/sub/secret.ily", R"(\include "secret.ly" c'4)");
  save_whole_file(song + "/sub/climb.ily", R"(\include "../../secret.ly" \include "../b.ily")");
  save_whole_file(folder / "secret.ly", "f'4");
  fs::create_symlink(folder / "secret.ly", song + "/sub/secret.ly");
  // A folder that leads out of the song, holding a link back to a file inside it: that file is read, but
  // what lies beside it outside the song is not.
  fs::create_directory_symlink(folder / "away", song + "/away");
  fs::create_symlink(song + "/sub/a.ily", folder / "away/a.ily");
  save_whole_file(folder / "away/b.ily", "f'4");

  {
    const LogCapture log;
    EXPECT_EQ(notesOf(R"(\include "sub/secret.ily")", song), "60@0");
    EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("FAILED TO LOAD INCLUDE FROM LILY:<secret.ly>")));
  }
  {
    const LogCapture log;
    EXPECT_EQ(notesOf(R"(\include "sub/climb.ily" \include "../secret.ly")", song), "64@0");
    EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("FAILED TO LOAD INCLUDE FROM LILY:<../../secret.ly>"),
                                            EndsWith("FAILED TO LOAD INCLUDE FROM LILY:<../secret.ly>")));
  }
  const LogCapture log;
  EXPECT_EQ(notesOf(R"(\include "away/a.ily")", song), "60@0 64@1");
  EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("INCLUDE FOLDER LEADS OUTSIDE")));
}

// The standard search folders are named from the working folder, or from the folder above it.
TEST(LilyIncludes, AStandardFolderCountsOnlyInsideTheFolderItIsNamedFrom) {
  struct FolderCase {
    std::string link;
    std::string target;
    std::string notes;
  };
  const std::vector<FolderCase> cases = {
      {"top/here/tests/tests_lily", "etc", ""},
      {"top/here/tests/tests_lily", "top/here/lily", "60@0"},
      {"top/tests/tests_lily", "etc", ""},
      {"top/tests/tests_lily", "top/lily", "60@0"},
      {"top/here/tests/tests_lily/include", "etc", ""},
  };
  for (const auto& [link, target, notes] : cases) {
    const TempFolder folder;
    for (const std::string inside : {"etc", "top/here/lily", "top/lily"}) {
      fs::create_directories(folder / inside);
      save_whole_file(folder / inside + "/passwd", "c'4");
    }
    fs::create_directories(fs::path(folder / link).parent_path());
    fs::create_directory_symlink(folder / target, folder / link);
    const WorkingFolder working(folder / "top/here");
    const LogCapture log;

    EXPECT_EQ(notesOf(R"(\include "passwd")"), notes) << link << " -> " << target;
    if (notes.empty()) {
      EXPECT_THAT(log.warnings(), Contains(HasSubstr("INCLUDE FOLDER LEADS OUTSIDE"))) << link;
    } else {
      EXPECT_THAT(log.warnings(), IsEmpty()) << link;
    }
  }
}

TEST(LilyIncludes, AHugeIncludedFileIsRefusedAfterReadingOnlyTheLimit) {
  const TempFolder folder;
  save_whole_file(folder / "big.ly", "c'4 ");
  // Sparse, so that it takes no room; read whole, it would take four gigabytes.
  fs::resize_file(folder / "big.ly", uintmax_t{4} << 30);
  save_whole_file(folder / "small.ly", "c'4 " + std::string(limits::kMaxTextBytes - 100, ' '));

  EXPECT_EQ(errorOf([&] { notesOf(R"(\include "big.ly")", folder.path()); }),
            "The included file big.ly is larger than 12 MB");
  EXPECT_EQ(notesOf(R"(\include "small.ly")", folder.path()), "60@0");
}

}  // namespace
}  // namespace marlo
