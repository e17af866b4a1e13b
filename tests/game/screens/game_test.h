#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "tests/support/engine/device_log.h"
#include "tests/support/game/game_driver.h"
#include "tests/support/game/test_assets.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

/// A fresh installation on its title screen, in which every song is test::kShortTune.
class GameTest : public testing::Test {
 protected:
  /// Both are unlocked from the start.
  static constexpr int kRockSong = 8;
  static constexpr int kClassicSong = 13;
  /// Plays the second track of its score.
  static constexpr int kLockedRockSong = 7;

  GameTest() { restart(); }

  ~GameTest() override { EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("engine: cannot read")))); }

  void restart() { game.emplace(data.path(), assets.folder()); }

  /// Ends on the song's high scores.
  void playAndConfirm(int song, int chordsToHit = test::GameDriver::kAllChords) {
    game->startSong(song);
    game->playToTheEnd(chordsToHit);
    game->confirmName(engine::settings().getString("name").empty() ? "Ada" : "");
  }

  std::string lastScreenView() { return game->java().callsOf("sendScreen").back(); }
  size_t countOf(const std::string& picture) { return game->sprites(picture).size(); }

  test::DeviceLog log;
  test::TempFolder data;
  test::TestAssets assets;
  std::optional<test::GameDriver> game;
};
