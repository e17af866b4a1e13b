// The whole game against the real score server, over the real network client.

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "core/base/md5.h"
#include "game/bridges/device_info.h"
#include "game/catalogue/song_book.h"
#include "game/scenes/final_scene.h"
#include "tests/support/game/game_driver.h"
#include "tests/support/game/test_assets.h"
#include "tests/support/server/running_server.h"

namespace {

using engine::HttpRequest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// The real client, which also tells what went out and how many replies are still due.
class WatchedNetwork : public engine::HttpClient {
 public:
  void enqueue(HttpRequest request, Handler handler) override {
    // The request is copied, not moved: a move could empty it before watched, evaluated in the
    // same call, has read it.
    real_->enqueue(request, watched(request, handler));
  }
  void sendNow(HttpRequest request, Handler handler) override {
    real_->sendNow(request, watched(request, handler));
  }
  void deliverReplies() override { real_->deliverReplies(); }

  std::vector<HttpRequest> sent;
  int repliesDue = 0;

 private:
  Handler watched(const HttpRequest& request, const Handler& handler) {
    sent.push_back(request);
    // Counted before the real client gets the request, so no reply can come ahead of its count.
    ++repliesDue;
    return [this, handler](const engine::HttpResponse& response) {
      // The handler runs first: a request that it sends is counted before this one is taken off,
      // so repliesDue does not touch 0 in the middle of a chain.
      handler(response);
      --repliesDue;
    };
  }

  std::unique_ptr<HttpClient> real_ = engine::makeNetworkClient();
};

class Online : public testing::Test {
 protected:
  /// Unlocked from the start.
  static constexpr int kSong = 13;

  Online() { startServer(); }

  void startServer() {
    // Can be called again after server.reset(). The variables below are then set anew, as the new
    // server may have other addresses.
    server.emplace(folder / "server");
    setenv("PLINKORO_HTTP_BASE", server->httpBase.c_str(), 1);
    setenv("PLINKORO_HTTPS_BASE", server->httpsBase.c_str(), 1);
    setenv("PLINKORO_CA_FILE", server->certificate.c_str(), 1);
    setenv("PLINKORO_SCORE_KEY", test::RunningServer::kScoreKey, 1);
  }

  void launchOn(const std::string& device) {
    // The old game goes before its network is replaced and before another engine starts.
    // DeviceInfo is then emptied because it keeps the first id it finds.
    game.reset();
    *DeviceInfo::instance() = {};
    network = std::make_shared<WatchedNetwork>();
    // The folder is named after the device, so launching on the same name again finds its stored
    // progress.
    game.emplace(folder / device, assets.folder(), network);
    // Has to be set before the game first asks for the id, since the first answer sticks.
    game->java().deviceId = device;
  }

  /// Every request ends with a reply or a time-out. No time passes in the game meanwhile.
  void awaitReplies() {
    while (network->repliesDue > 0) {
      // Gives the real network time to work. The step that follows runs one frame of zero seconds,
      // in which replies can arrive.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      game->step(1, 0);
    }
  }

  void play(const std::string& name, int chordsToHit = test::GameDriver::kAllChords) {
    game->startSong(kSong);
    game->playToTheEnd(chordsToHit);
    game->confirmName(name);
    awaitReplies();
  }

  void visitHighScores() {
    game->chooseSong(kSong);
    awaitReplies();
  }

  // Members are destroyed from the last to the first, so the game ends before its network, the
  // server and the folders.
  test::TempFolder folder;
  test::TestAssets assets;
  std::optional<test::RunningServer> server;
  std::shared_ptr<WatchedNetwork> network;
  std::optional<test::GameDriver> game;
};

TEST_F(Online, TwoDevicesSeeBothRowsAndTheirOwnRank) {
  launchOn("ann's phone");
  play("Ann", 1);
  EXPECT_THAT(game->texts(), IsSupersetOf({"Ann  :  25", "My worldwide rank: 1/1"}));

  launchOn("tablet");
  play("Bob");
  EXPECT_THAT(game->texts(), IsSupersetOf({"Bob  :  275\nAnn  :  25", "My worldwide rank: 1/2"}));
  // The hashed text begins with the device id and ends with the score, 275, and both must agree
  // with the fields that follow.
  EXPECT_EQ(network->sent.at(0).body, R"({"key": ")" + md5("tablettest-key-1275") +
                                          R"(", "score": 275, "device_id": "tablet", "username": "Bob", )"
                                          R"("song_id":"v7_)" +
                                          game->song(kSong).scoreId + R"(_0"})");

  // Nothing is played here: the phone's earlier result is now second of two.
  launchOn("ann's phone");
  visitHighScores();
  EXPECT_THAT(game->texts(), IsSupersetOf({"Bob  :  275\nAnn  :  25", "My worldwide rank: 2/2"}));
}

TEST_F(Online, ABestMadeWhileTheServerIsDownIsUploadedAtTheNextVisit) {
  // The requests made while playing fail, yet each still ends in a reply, so the wait in play
  // returns.
  server.reset();
  launchOn("phone");
  play("Ann");
  EXPECT_THAT(game->texts(), Not(Contains(HasSubstr("rank"))));

  // The game keeps running, so it must pick up the new server's addresses without a relaunch.
  startServer();
  visitHighScores();
  EXPECT_THAT(game->texts(), IsSupersetOf({"Ann  :  275", "My worldwide rank: 1/1"}));
}

TEST_F(Online, AMissingSongIsDownloadedAndPlayed) {
  assets.removeSheet(kSong);
  launchOn("phone");
  game->startSong(kSong);
  // The song has to be there before playing to the end, since game time stands still while
  // waiting.
  awaitReplies();
  game->playToTheEnd();
  ASSERT_TRUE(game->isOn<FinalScene>());
  EXPECT_THAT(game->texts(), Contains(HasSubstr("(100 %)")));
}

}  // namespace
