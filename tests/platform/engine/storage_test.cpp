/*
 * Tests that settings and files survive crashes, damage and full disks without losing good data.
 * Stores are opened again from the same path to see what really reached the disk, as opposed to
 * what a live store remembers. Failing writes are provoked by a file size limit, set only in child
 * processes.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/base/files.h"
#include "tests/support/engine/device_log.h"
#include "tests/support/engine/headless_engine.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The first write beyond `bytes` in any file raises SIGXFSZ.
void limitFileSize(rlim_t bytes) {
  // The hard limit is lowered as well, and an ordinary process cannot raise it again, so call this
  // only in a child.
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

class Storage : public testing::Test {
 protected:
  test::TempFolder folder;
  const std::string path = folder / "settings.db";
};

TEST_F(Storage, TheWritesOfAFrameReachTheDiskAtItsEnd) {
  // A quote, a zero byte and a two-byte letter must all come back; the length of 27 is given
  // because the zero would end the literal early.
  const std::string name("'); DROP TABLE settings;\0é", 27);
  test::HeadlessEngine screen(folder.path());
  settings().setInt("stars", -7);
  settings().setBool("music", false);
  settings().setString("name", name);
  settings().setString("digits", "007");
  EXPECT_EQ(settings().getInt("stars"), -7);
  // A second store on the same file still sees the default, as the frame is not over.
  EXPECT_EQ(Settings(path).getInt("stars", 2), 2);

  screen.step();
  const Settings reopened(path);
  EXPECT_EQ(reopened.getInt("stars", 2), -7);
  EXPECT_FALSE(reopened.getBool("music", true));
  EXPECT_EQ(reopened.getString("name"), name);
  EXPECT_EQ(reopened.getString("digits"), "007");
  // Text is not converted: asked for as a number, "007" gives the default.
  EXPECT_EQ(reopened.getInt("digits", 5), 5);
}

TEST_F(Storage, KilledInMidWriteItReopensWithAllOfAFramesWritesOrNone) {
  constexpr int kKeys = 40;
  // No commit is called here; the values are written by the time the store is destroyed.
  const auto write = [&](char letter, std::size_t length) {
    Settings store(path);
    for (int key = 0; key < kKeys; ++key) store.setString(std::to_string(key), std::string(length, letter));
  };
  write('a', 100);
  // A growing limit moves the fatal write through the journal and then through the store itself.
  std::set<std::string> outcomes;
  // The limits run 1000, 7000, 13000 and so on, until the child's write gets through and the new
  // values appear.
  for (rlim_t limit = 1000; !outcomes.contains("new"); limit += 6000) {
    const auto killedAtLimit = [&] {
      // SIGKILL ends the child on the spot, so no destructor or exit handler can tidy up.
      std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
      limitFileSize(limit);
      write('b', 800);
      _exit(0);
    };
    EXPECT_EXIT(
        killedAtLimit(), [](int) { return true; }, "");
    const Settings store(path);
    const std::string first = store.getString("0");
    ASSERT_THAT(first, testing::AnyOf(std::string(100, 'a'), std::string(800, 'b'))) << limit;
    // A mix of old and new values would show a frame that was only half written.
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(store.getString(std::to_string(key)), first) << limit;
    outcomes.insert(first[0] == 'a' ? "old" : "new");
    // Keeps the loop from running forever if the new values never appear.
    ASSERT_LT(limit, 1'000'000u);
  }
  EXPECT_THAT(outcomes, ElementsAre("new", "old"));
}

TEST_F(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
  Settings(path).setInt("stars", 9);
  std::string scribbled = read_whole_file(path);
  // Overwrites 64 bytes in place, so the length and the first 4096 bytes still look right.
  scribbled.replace(4096, 64, 64, '\xFF');
  // The second round finds the name ".damaged" taken and must choose another, so the first copy
  // survives.
  for (const auto& [content, aside] :
       {std::pair(scribbled, ".damaged"), {std::string(500, 'x'), ".damaged-2"}}) {
    save_whole_file(path, content);
    const test::DeviceLog log;
    EXPECT_EQ(Settings(path).getInt("stars", 2), 2);
    Settings(path).setInt("stars", 3);
    EXPECT_EQ(Settings(path).getInt("stars"), 3);
    EXPECT_EQ(read_whole_file(path + aside), content);
    // Only the first opening reports anything; the two later ones find a good new file.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(path + aside)));
  }
}

TEST_F(Storage, WithoutAFileValuesLastForTheRun) {
  const test::DeviceLog log;
  Settings store(folder / "missing/settings.db");
  store.setInt("stars", 4);
  store.commit();
  EXPECT_EQ(store.getInt("stars"), 4);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("will not be saved")));
}

TEST_F(Storage, AFailedWriteKeepsTheGoodFileAndNamesStayInTheirFolder) {
  const Files files(folder / "data", folder / "data/");
  ASSERT_TRUE(files.writeFile("font", "good"));
  const auto overfill = [&] {
    // With the signal ignored, the write beyond 100 bytes returns an error that writeFile can
    // report.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(100);
    _exit(files.writeFile("font", std::string(500, 'x')) ? 0 : 3);
  };
  EXPECT_EXIT(overfill(), testing::ExitedWithCode(3), "");
  EXPECT_EQ(files.readAsset("font"), "good");
  // Counts the folder's entries: the failed write left no partial file beside the good one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "data"), {}), 1);

  // The path leads back to an existing file, yet it is refused because it climbs out of the
  // folder.
  EXPECT_FALSE(files.hasAsset("../data/font"));
  EXPECT_EQ(files.readAsset("."), std::nullopt);
  EXPECT_FALSE(files.writeFile("../outside", "x"));
}

}  // namespace
}  // namespace engine
