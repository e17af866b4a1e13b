/*
 * Follows a play from its results over the name box to the high scores, and checks what is shown,
 * stored and sent on the way. Scores, stars and the wallet are stored as soon as the results show,
 * whereas an upload waits for a confirmed name. From then on the high scores screen uploads a best
 * until the server accepts it, and only then asks for the world list. Requests are numbered in the
 * order they were sent, and a test answers them by that number, so an extra or missing request
 * shifts all later ones.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "core/base/names.h"
#include "game/scenes/final_scene.h"
#include "game/scenes/high_scores_scene.h"
#include "platform/engine/nodes/edit_box.h"
#include "tests/game/screens/game_test.h"

namespace {

using Results = GameTest;

TEST_F(Results, AFaultlessPlayEarnsThreeStarsThatAreStillThereTomorrow) {
  game->startSong(kRockSong);
  game->playToTheEnd();
  EXPECT_THAT(game->texts(), IsSupersetOf({"Score: 275 (100 %)", "Longest streak: 8 hits",
                                           "You have earned 3 stars", "x 2"}));
  // The wallet is first shown with its old 2 stars and then counts up to include the 3 earned.
  game->wait(1);
  EXPECT_THAT(game->texts(), Contains("x 5"));
  game->confirmName("Zoë");
  EXPECT_THAT(game->texts(), IsSupersetOf({"My highscore\n275 (100%)", "NEW", "x 5"}));
  game->press("bouton-share.png");
  EXPECT_THAT(game->java().callsOf("shareIntent"),
              ElementsAre(testing::EndsWith(
                  "/apps/plinkoro\nCheck out this app and try to beat my score of 100% on " +
                  game->song(kRockSong).title + " - " + game->song(kRockSong).artist)));
  game->press("bouton-corvane.png");
  EXPECT_THAT(game->device().openedUrls, ElementsAre(testing::EndsWith(game->song(kRockSong).scoreId)));

  restart();
  const std::string key = "v7_" + game->song(kRockSong).scoreId + "_0";
  EXPECT_EQ(engine::settings().getInt(key + "_bestScore_streak"), 8);
  EXPECT_EQ(engine::settings().getString("name"), "Zoë");
  game->choose("ROCK");
  // Three empty stars for each of the eight other songs, and none for the one just played.
  EXPECT_EQ(countOf("etoile-off-bois.png"), 8u * 3);
  game->choose(game->song(kRockSong).title);
  EXPECT_THAT(game->texts(), IsSupersetOf({"My highscore\n275 (100%)", "x 5"}));
  // The mark belongs to the visit right after the play, not to the stored best.
  EXPECT_THAT(game->texts(), Not(Contains("NEW")));
}

TEST_F(Results, OnlyABetterPlayIsStoredAndOnlyFurtherStarsArePaid) {
  struct Round {
    int chordsHit;
    const char* earned;
    const char* best;
    int wallet;
  };
  // Each round builds on the ones before. Three hits beat the 50 points but reach no further star;
  // eight reach 3 stars, of which one is already paid, so the wallet grows by 2; four give 100
  // points, which change neither the best nor the wallet.
  for (const Round& round :
       {Round{0, "", "0 (0%)", 2}, Round{2, "1 star", "50 (18%)", 3}, Round{3, "", "75 (27%)", 3},
        Round{8, "2 stars", "275 (100%)", 5}, Round{4, "", "275 (100%)", 5}}) {
    SCOPED_TRACE(round.chordsHit);
    game->startSong(kRockSong);
    game->playToTheEnd(round.chordsHit);
    const std::string notice = std::string("You have earned ") + round.earned;
    // Without earned stars the prefix is just "You have earned ", so that no notice of any kind
    // may show.
    EXPECT_THAT(game->texts(), Contains(testing::StartsWith(notice)).Times(*round.earned ? 1 : 0));
    game->confirmName("A");
    EXPECT_THAT(game->texts(), Contains(std::string("My highscore\n") + round.best));
    EXPECT_EQ(game->wallet(), round.wallet);
  }
}

TEST_F(Results, WhatAPlayEarnedIsStoredAsSoonAsTheResultsShow) {
  struct Round {
    int chordsHit;
    int best;
    int stars;
    int wallet;
  };
  const std::string key = "v7_" + game->song(kRockSong).scoreId + "_0";
  for (const Round& round : {Round{2, 50, 1, 3}, Round{8, 275, 3, 5}, Round{4, 275, 3, 5}}) {
    SCOPED_TRACE(round.chordsHit);
    game->startSong(kRockSong);
    game->playToTheEnd(round.chordsHit);
    ASSERT_TRUE(game->isOn<FinalScene>());
    {
      // What a game killed at this moment would find on its next start.
      const engine::Settings stored(data.path() + "/settings.db");
      EXPECT_EQ(stored.getInt(key + "_bestScore"), round.best);
      EXPECT_EQ(stored.getInt(key + "_star"), round.stars);
      // The default is the wallet of a new game, in case nothing has been stored yet.
      EXPECT_EQ(stored.getInt("nbr_star", 2), round.wallet);
      // The default is true, so a flag that was never written fails the test as well.
      EXPECT_FALSE(stored.getBool(key + "_bestScore_isSend", true));
    }
    game->wait(2);
    EXPECT_THAT(game->texts(), Contains("x " + std::to_string(round.wallet)));
    game->confirmName("Ada");
    EXPECT_THAT(game->texts(),
                Contains(testing::StartsWith("My highscore\n" + std::to_string(round.best) + " (")));
    EXPECT_THAT(game->texts(), Contains("NEW").Times(round.chordsHit == 4 ? 0 : 2));
    // The stars were already paid when the results opened, so paying again here would show as a
    // higher wallet.
    EXPECT_EQ(game->wallet(), round.wallet) << "the confirmation pays nothing more";
    EXPECT_EQ(game->song(kRockSong).getNbrStar(), round.stars);
  }
}

/// "upload" or "list" for each request so far; an upload always has a name that shows.
std::vector<std::string> requestsOf(test::GameDriver& game) {
  std::vector<std::string> kinds;
  for (const auto& exchange : game.http().sent) {
    const std::string& body = exchange.request.body;
    // A request with an empty body asks for the list; one with a body is an upload, whose name is
    // checked here for all tests that use this helper.
    EXPECT_TRUE(body.empty() ||
                marlo::namesSomebody(nlohmann::json::parse(body).at("username").get<std::string>()));
    kinds.push_back(body.empty() ? "list" : "upload");
  }
  return kinds;
}

class ClosedOnTheResults : public GameTest {
 protected:
  /// A best of 275 that no name has been confirmed for, and the game started again.
  void closeWithoutAName() {
    game->startSong(kRockSong);
    game->playToTheEnd();
    // Comes while the results still wait for a name, so the score is stored but nothing has been
    // sent.
    restart();
  }
};

TEST_F(ClosedOnTheResults, ItsStarsAreShownAndItsBestWaitsForAName) {
  closeWithoutAName();
  EXPECT_EQ(game->wallet(), 5);
  game->choose("ROCK");
  EXPECT_EQ(countOf("etoile-off-bois.png"), 8u * 3);
  game->choose(game->song(kRockSong).title);
  EXPECT_THAT(game->texts(), IsSupersetOf({"My highscore\n275 (100%)", "x 5"}));
  // With no name there can be no upload, so the screen goes straight to the list.
  EXPECT_THAT(requestsOf(*game), ElementsAre("list"));

  // As an older version could have stored them.
  for (const char* name : {"   ", "\u3164", "\u200B\uFEFF", "Ada\u2028Lovelace"}) {
    // Written past the name box, which would refuse them. The upload has to judge the stored name
    // by itself, so each visit only asks for the list again.
    engine::settings().setString("name", name);
    game->chooseSong(kRockSong);
  }
  EXPECT_THAT(requestsOf(*game), ElementsAre("list", "list", "list", "list", "list"));
}

TEST_F(ClosedOnTheResults, ItsBestGoesUpUnderTheNameConfirmedOnItsNextResults) {
  closeWithoutAName();
  game->startSong(kRockSong);
  // Zero hits cannot beat the 275, so the upload below must carry the stored best and not this
  // play.
  game->playToTheEnd(0);
  game->confirmName("Ada");
  ASSERT_THAT(requestsOf(*game), ElementsAre("list", "upload")) << "the song starts from its high scores";
  EXPECT_THAT(game->http().sent[1].request.body,
              testing::AllOf(HasSubstr("\"score\": 275"), HasSubstr("\"username\": \"Ada\"")));
}

TEST_F(ClosedOnTheResults, ItsBestGoesUpWhenItsHighScoresOpenOnceANameIsConfirmedElsewhere) {
  closeWithoutAName();
  game->chooseSong(kRockSong);
  // Confirms the name "Ada" on another song, whose own upload is request 1. The best of the rock
  // song then follows as request 2.
  playAndConfirm(kClassicSong, 2);
  game->chooseSong(kRockSong);
  ASSERT_THAT(requestsOf(*game), ElementsAre("list", "upload", "upload"));
  EXPECT_THAT(game->http().sent[2].request.body,
              testing::AllOf(HasSubstr("\"score\": 275"), HasSubstr("\"username\": \"Ada\"")));
}

TEST_F(Results, LaneKeysPlayedAsTheSongEndsAreNotTypedIntoTheName) {
  const auto press = [&](engine::Key key, const char* text, bool repeated = false) {
    // Goes straight to the input because the repeated flag has to be passed along. The text
    // follows the key, as it does when a keyboard types.
    game->engine().input().keyDown(key, repeated);
    game->type(text);
  };
  game->startSong(kRockSong);
  game->hitChords(test::GameDriver::kAllChords);
  // Held from before the results until well after they have opened, so that its repeats reach the
  // name box.
  game->keyDown(engine::Key::D);
  while (!game->isOn<FinalScene>()) game->step();
  game->keyDown(engine::Key::F);
  game->settle();
  const engine::EditBox& box = *game->all<engine::EditBox>().at(0);
  ASSERT_TRUE(box.hasFocus());

  press(engine::Key::D, "d", /*repeated=*/true);
  press(engine::Key::F, "f", /*repeated=*/true);
  game->keyUp(engine::Key::F);
  // A fresh press, but so soon after the song that it still counts as playing and types nothing.
  press(engine::Key::J, "j");
  game->keyUp(engine::Key::J);
  // Text that comes without a lane key is taken at once.
  game->type("A");
  game->wait(1.5);
  // The wait does not help a key that is still held from the song: D types only after it has been
  // lifted and pressed again. K, newly pressed, types straight away, which makes "Akd".
  press(engine::Key::D, "d", /*repeated=*/true);
  press(engine::Key::K, "k");
  game->keyUp(engine::Key::K);
  game->keyUp(engine::Key::D);
  press(engine::Key::D, "d");
  game->keyUp(engine::Key::D);
  EXPECT_EQ(box.text(), "Akd");
}

TEST_F(Results, EscapeLeavesTheNameBoxListening) {
  game->startSong(kRockSong);
  game->playToTheEnd(0);
  const engine::EditBox& box = *game->all<engine::EditBox>().at(0);
  game->type("A");
  game->goBack();
  EXPECT_TRUE(box.hasFocus());
  // Completes the "A" typed before Escape, so "Ada" is stored only if both the text and the focus
  // survived.
  game->type("da");
  game->pressKey(engine::Key::Enter);
  game->settle();
  EXPECT_TRUE(game->isOn<HighScoresScene>());
  EXPECT_EQ(engine::settings().getString("name"), "Ada");
}

TEST_F(Results, ANameThatShowsNothingOrBreaksTheLineIsNoName) {
  game->startSong(kRockSong);
  game->playToTheEnd(0);
  engine::EditBox& box = *game->all<engine::EditBox>().at(0);
  // Blanks, characters without a visible shape, and names with a line or paragraph separator or a
  // next-line character, even at the end.
  for (const char* name : {" ", "   ", "\u00A0", "\u3000", "\u200B", "\u2060", "\u3164", "\uFEFF",
                           " \u2800\u115F ", "Ada\u2028Lovelace", "Ada\u2029", "Ada\u0085"}) {
    // A refused name may not run into the next one.
    box.setText("");
    game->confirmName(name);
    ASSERT_TRUE(game->isOn<FinalScene>()) << testing::PrintToString(std::string(name));
  }
  EXPECT_EQ(engine::settings().getString("name"), "");
  EXPECT_THAT(game->http().sent, IsEmpty());

  box.setText("");
  // A no-break space between letters is fine and goes out unchanged.
  game->confirmName("Ada\u00A0Lovelace");
  ASSERT_TRUE(game->isOn<HighScoresScene>());
  EXPECT_THAT(game->http().sent.at(0).request.body, HasSubstr("\"username\": \"Ada\u00A0Lovelace\""));
}

TEST_F(Results, TheOnlyWayOnIsWithANameWhichIsOfferedAgain) {
  game->startSong(kRockSong);
  game->playToTheEnd(0);
  game->goBack();
  game->goBack();
  game->press("bouton-check.png");
  ASSERT_TRUE(game->isOn<FinalScene>());
  game->confirmName("Ada");

  game->press("bouton-play.png");
  game->playToTheEnd(0);
  // The stored name is offered with a space in front, which confirming takes off again.
  EXPECT_EQ(game->all<engine::EditBox>().at(0)->text(), " Ada");
  game->pressKey(engine::Key::Enter);
  game->settle();
  EXPECT_TRUE(game->isOn<HighScoresScene>());
  EXPECT_EQ(engine::settings().getString("name"), "Ada");
}

class WorldList : public GameTest {
 protected:
  void reply(size_t request, int status, const std::string& body = "") {
    game->http().reply(request, status, body);
    // Lets the game act on the reply before the test looks at the screen or the requests.
    game->step();
  }

  std::vector<std::string> requests() { return requestsOf(*game); }

  const std::string list =
      R"({"objects": [{"username": "Bo", "score": 900}, {"username": "Ada", "score": 275}],
                               "players_count": 10, "position": 4, "addstar": 1})";
};

TEST_F(WorldList, ABestIsUploadedUntilItIsAcceptedAndThenTheListIsShown) {
  playAndConfirm(kRockSong);
  EXPECT_THAT(game->http().sent.at(0).request.body,
              testing::AllOf(HasSubstr("\"score\": 275"), HasSubstr("\"username\": \"Ada\"")));
  // A failed upload is tried again on the next visit. The 200 to request 1 arrives after its
  // screen was left and does not count either, so request 2 is one more upload. Its 200 is the
  // first accepted one and brings the list.
  reply(0, 500);
  game->chooseSong(kRockSong);
  game->goBack();
  reply(1, 200);
  game->chooseSong(kRockSong);
  reply(2, 200);
  game->chooseSong(kRockSong);
  ASSERT_THAT(requests(), ElementsAre("upload", "upload", "upload", "list", "list"));

  reply(3, 200, list);
  // Positions count from 0, so 4 is shown as rank 5, and the added star lifts the wallet from 5 to
  // 6.
  EXPECT_THAT(game->texts(), IsSupersetOf({"Worldwide highscores", "Bo  :  900\nAda  :  275",
                                           "My worldwide rank: 5/10", "x 6"}));
  // One more than this position no longer fits an int, yet the rank must show it. The wallet stops
  // at INT_MAX instead of overflowing, and without players_count the rank stands alone.
  reply(4, 200, R"({"position": 2147483647, "addstar": 1e30})");
  EXPECT_THAT(game->texts(), Contains(HasSubstr("orldwide")).Times(1)) << "the new list replaces the old";
  EXPECT_THAT(game->texts(), Contains("My worldwide rank: 2147483648"));
  EXPECT_EQ(game->wallet(), INT_MAX);
}

TEST_F(WorldList, ALateReplyCountsOnlyForItsOwnSong) {
  playAndConfirm(kRockSong);
  reply(0, 200);
  playAndConfirm(kRockSong + 11, 2);
  playAndConfirm(kClassicSong, 2);
  ASSERT_THAT(requests(), ElementsAre("upload", "list", "upload", "upload"));
  const int wallet = game->wallet();
  // Request 1 asked for the rock song's list, but the classic song is on screen, so neither the
  // rows nor the star may arrive.
  reply(1, 200, list);
  // Accepts the second song's best. Taken for the classic one, it would turn the last visit into a
  // list request instead of an upload.
  reply(2, 200);
  EXPECT_THAT(game->texts(), Not(Contains("Worldwide highscores")));
  EXPECT_EQ(game->wallet(), wallet);
  game->chooseSong(kClassicSong);
  EXPECT_THAT(requests(), ElementsAre("upload", "list", "upload", "upload", "upload"));
}

TEST_F(WorldList, TheReceiptForAnOlderBestDoesNotMarkTheNewOneAsSent) {
  playAndConfirm(kRockSong, 2);
  playAndConfirm(kRockSong);
  // Accepts the 50 points of the first play, while the 275 of the second are still on their way. A
  // list request afterwards would mean that the new best was taken as sent.
  reply(0, 200);
  game->chooseSong(kRockSong);
  EXPECT_THAT(requests(), Not(Contains("list")));
}

}  // namespace
