// Random touches, keys, background switches and server replies through the real screens.
// MONKEY_EVENTS and MONKEY_SEED make a longer or another run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>

#include "core/player/score_player.h"
#include "game/catalogue/song_book.h"
#include "game/catalogue/stored_keys.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/high_scores_scene.h"
#include "game/scenes/instrument_scene.h"
#include "platform/engine/nodes/button.h"
#include "tests/support/engine/device_log.h"
#include "tests/support/game/game_driver.h"
#include "tests/support/game/test_assets.h"

namespace {

// These two must match what a new installation really holds, or the balance is wrong from the
// first event.
constexpr int kStarsAtFirstLaunch = 2;
constexpr int kSongsUnlockedAtFirstLaunch = 6;
/// A new installation now and then, so that there is always something left to earn and to buy.
constexpr int kEventsPerInstallation = 5000;

// Text that is not a number counts as 0, since atoi reports no error.
int setting(const char* variable, int usual) {
  const char* value = std::getenv(variable);
  return value ? std::atoi(value) : usual;
}

/// What the store's flags and songs say was earned and spent, without a look at the wallet.
struct Ledger {
  // Reads the store once, here, so a new Ledger is needed after each event.
  Ledger() {
    int songFlags = 0;
    for (const Genre& genre : SongBook::instance()->genres()) {
      // A flag adds 1 when set and 0 otherwise.
      genresBought += engine::settings().getBool(genre.name + stored::kUnlocked);
      for (const Song* song : genre.songs) {
        starsEarned += song->getNbrStar();
        songFlags += engine::settings().getBool(song->getSongId() + stored::kUnlocked);
      }
    }
    // A genre comes with one of its songs.
    songsBought = songFlags - kSongsUnlockedAtFirstLaunch - genresBought;
  }

  // With one song and one genre bought, eight songs are flagged: 8 - 6 - 1 gives one song bought.
  // If 9 stars were earned, the balance is 2 + 9 - 2 - 4 = 5.
  int balance() const { return kStarsAtFirstLaunch + starsEarned - 2 * songsBought - 4 * genresBought; }

  int starsEarned = 0;
  int songsBought = 0;
  int genresBought = 0;
};

// One installation and its player. The data folder outlives relaunches, so progress and gifts
// carry on, and the random choices come from one seeded generator.
class Monkey {
 public:
  explicit Monkey(int seed) : random_(seed) {
    // One song has to be downloaded, and one cannot be read.
    assets_.removeSheet(13);
    // Broken JSON. This song and the removed one are unlocked at first launch, so both can be
    // reached without buying.
    assets_.setSheet(19, "{");
    launch();
  }

  void act() {
    using Action = void (Monkey::*)();
    // The shares add up to 100, the range of the draw, so one action is picked each time. A draw
    // of 40 falls to 18, then to 2, then below zero at moveFinger.
    static constexpr std::pair<Action, int> kActions[] = {
        {&Monkey::tapButton, 22}, {&Monkey::tapLabel, 16}, {&Monkey::moveFinger, 22},
        {&Monkey::useKey, 14},    {&Monkey::playWell, 8},  {&Monkey::answer, 10},
        {&Monkey::drag, 3},       {&Monkey::type, 2},      {&Monkey::leaveAndReturn, 2},
        {&Monkey::goBack, 1}};
    int choice = below(100);
    for (const auto& [action, share] : kActions) {
      if ((choice -= share) >= 0) continue;
      (this->*action)();
      // Needed because choice is now negative, which would let the remaining actions run as well.
      break;
    }
    // Often no time passes, so that events fall within one frame; sometimes a frame is very late.
    game_->step(below(3) == 0 ? 0 : 1 + below(8), below(200) == 0 ? 2.0f : 0.05f);
    // Starts again on the same data, as a player would after leaving.
    if (engine::director().isQuitting()) launch();
  }

  // Stars given by server replies, which leave no trace in the flags and songs that Ledger reads.
  int gifts() const { return gifts_; }

 private:
  // Gives 0 to count - 1, so count must not be 0. The plain remainder gives equal results with any
  // standard library, which uniform_int_distribution does not promise.
  int below(size_t count) { return static_cast<int>(random_() % count); }
  // Reaches from -80, so some points lie outside the screen. Braces fix the order: x is drawn
  // before y.
  engine::Point anywhere() { return {below(1700) - 80, below(2400) - 80}; }

  void launch() {
    game_.emplace(data_.path(), assets_.folder());
    // The indices belong to the previous game's requests.
    answered_.clear();
  }

  template <class Node>
  void tapOneOf() {
    const std::vector<Node*> nodes = game_->all<Node>();
    // With no such node the action does nothing, which also keeps 0 away from below.
    if (!nodes.empty()) game_->tap(*nodes[below(nodes.size())]);
  }

  void tapButton() { tapOneOf<engine::Button>(); }
  void tapLabel() { tapOneOf<engine::Label>(); }
  void goBack() { game_->pressKey(engine::Key::Escape); }
  // Includes characters that JSON must escape and \xff, a byte that cannot occur in UTF-8.
  void type() { game_->type(std::array{"a", "é", "\"\\", "\n", "\xff", "🐟 long long name"}[below(6)]); }

  void moveFinger() {
    // Phase and finger are drawn independently, so a touch may end or move without having begun.
    const auto phase = static_cast<engine::TouchPhase>(below(4));
    const int finger = below(3);
    game_->touch(phase, anywhere(), finger);
  }

  void drag() {
    // Drawn in its own statement, since C++ leaves open which of two arguments is evaluated first.
    const engine::Point from = anywhere();
    game_->drag(from, anywhere());
  }

  void useKey() {
    const auto key = static_cast<engine::Key>(below(static_cast<int>(engine::Key::End) + 1));
    // Press and release are unrelated, so keys may stay down or come up unpressed.
    below(2) == 0 ? game_->keyDown(key) : game_->keyUp(key);
  }

  void playWell() {
    const auto* screen = dynamic_cast<InstrumentScene*>(MarloController::instance()->getMyLayout());
    // The cast gives null on other screens, and there is nothing to hit without a score or during
    // a change of screen.
    if (!screen || !screen->scoreManager() || engine::director().isSwitching()) return;
    if (game_->player().playing() && game_->sprites("bouton-play.png").empty())
      game_->hitChords(1 + below(12));
  }

  void leaveAndReturn() {
    game_->engine().enterBackground();
    // A reply may thus arrive while the game is in the background.
    answer();
    game_->step(below(3));
    game_->engine().enterForeground();
  }

  /// Answers any open request, however old, with something good or broken.
  void answer() {
    const auto& sent = game_->http().sent;
    if (sent.empty()) return;
    // Picks among the last four requests: with 10 sent, index 6 to 9.
    const size_t index = sent.size() - 1 - below(std::min<size_t>(sent.size(), 4));
    // A request gets one reply at most, so a second pick of it ends the action.
    if (!answered_.insert(index).second) return;

    const std::string url = sent[index].request.url;
    const int status = std::array{200, 200, 200, 200, 0, 404, 500}[below(7)];
    const int gift = below(4);
    // The score list carries extreme values: a score of 1e30 and the largest 32-bit position.
    const std::string good =
        url.find("/api/") != std::string::npos
            ? test::songContainer({{test::kShortTune}})
            : R"({"objects": [{"username": "Ann", "score": 1e30}], "position": 2147483647, "addstar": )" +
                  std::to_string(gift) + "}";
    const bool isBroken = below(3) == 0;
    const auto* screen = dynamic_cast<HighScoresScene*>(MarloController::instance()->getMyLayout());
    // The wallet is expected to grow only for an intact 200 reply while the high scores of that
    // very song are showing. This is decided before delivery, which may change the screen.
    if (status == 200 && !isBroken && screen &&
        url.find("song_id=" + screen->songKey()) != std::string::npos) {
      gifts_ += gift;
    }
    // A broken reply loses at least its last character, so its JSON is never complete.
    game_->http().reply(index, status, isBroken ? good.substr(0, below(good.size())) : good);
    game_->http().deliverReplies();
  }

  std::mt19937 random_;
  // Declared before game_, so the folder is still there while the game is destroyed.
  test::TempFolder data_;
  test::TestAssets assets_;
  std::optional<test::GameDriver> game_;
  std::set<size_t> answered_;
  int gifts_ = 0;
};

TEST(Monkey, BreaksNothingAndTheWalletIsWhatWasEarnedLessWhatWasSpent) {
  const test::DeviceLog quietLog;
  const int events = setting("MONKEY_EVENTS", kEventsPerInstallation);
  int earned = 0;
  int bought = 0;
  // Events are counted across installations, and each installation takes the next seed: 12000
  // events from seed 1 run as 5000, 5000 and 2000 under seeds 1, 2 and 3.
  for (int done = 0, seed = setting("MONKEY_SEED", 1); done < events; ++seed) {
    Monkey monkey(seed);
    for (int event = 0; event < kEventsPerInstallation && done < events; ++event, ++done) {
      monkey.act();
      // Checked after each event, so a failure names the one that upset the balance.
      ASSERT_EQ(test::GameDriver::wallet(), Ledger().balance() + monkey.gifts())
          << "seed " << seed << ", event " << event;
      ASSERT_GE(test::GameDriver::wallet(), 0);
    }
    const Ledger ledger;
    std::cout << "seed " << seed << ": " << ledger.starsEarned << " stars earned, " << monkey.gifts()
              << " given; " << ledger.songsBought << " songs and " << ledger.genresBought
              << " genres bought\n";
    earned += ledger.starsEarned;
    bought += ledger.songsBought + ledger.genresBought;
  }
  // A monkey that never got that far would prove nothing.
  EXPECT_GT(earned, 0);
  EXPECT_GT(bought, 0);
}

}  // namespace
