/*
 * Shows a song's stored best and, below it, the worldwide list from the score server. my_init
 * draws what is known locally, then afterInit starts the exchange: a best not yet uploaded goes
 * first, and its acceptance leads to onSendHightScore, which asks for the list. Otherwise the list
 * is requested at once. The reply ends in printHightScore, which replaces the list's labels and
 * may change the wallet.
 */
#include "game/scenes/high_scores_scene.h"

#include <cstdint>

#include "core/base/log.h"
#include "game/bridges/share_service.h"
#include "game/build_settings.h"
#include "game/catalogue/song_book.h"
#include "game/catalogue/stored_keys.h"
#include "game/controller/marlo_controller.h"
#include "game/controller/score_protocol.h"
#include "game/scenes/pictures.h"
#include "platform/engine/engine.h"
#include "platform/engine/nodes/actions.h"

namespace {

constexpr float kListWidth = 1040;

std::string rankText(int position, int players) {
  // The server counts from 0, so position 0 of 250 players reads "1/250". The sum is made in 64
  // bits because a position clamped to the largest int would overflow when 1 is added.
  const std::string rank = "My worldwide rank: " + std::to_string(std::int64_t{position} + 1);
  return players > 0 ? rank + "/" + std::to_string(players) : rank;
}

}  // namespace

void HighScoresScene::my_init(const PlayResult& play) {
  // The buttons read the song through this pointer later on, so the song must stay in place in the
  // book while the screen lives.
  song_ = &SongBook::instance()->getSong(play.songIndex);
  // Needed before addPersonalBest, which looks up the stored percentage under this key.
  songKey_ = song_->getSongId();

  setColor(kDimColor);
  addBackGroundRhythm();
  addButtonBack();
  addStar();
  drawPanneauWithSong(*song_);
  addImg(picture::kBoard, middleX(), panelY(), 0.8, 1);
  addButtons();
  addPersonalBest(play.isNewBest);
}

int HighScoresScene::bestScore() const { return song_->getHighScore(); }

std::string HighScoresScene::bestPercentText() const {
  return std::to_string(engine::settings().getInt(songKey_ + stored::kBestPercent)) + "%";
}

void HighScoresScene::addPersonalBest(bool isNew) {
  const int y = static_cast<int>(height() * 0.7);
  addLabel("My highscore\n" + std::to_string(bestScore()) + " (" + bestPercentText() + ")", 100, middleX(), y,
           2);
  for (int star = 0; star < kStarsPerSong; ++star) {
    const char* look = star < song_->getNbrStar() ? picture::kStar : picture::kMissingStar;
    // Stars 0, 1 and 2 stand 250 to the left, in the middle and 250 to the right.
    addImg(look, middleX() + (star - 1) * 250, y - 250, 0.5, 1);
  }
  if (!isNew) return;
  for (const double share : {0.15, 0.85}) {
    engine::Label& label = addLabel("NEW", 100, width() * share, y - 35, 1);
    label.setColor({250, 135, 77});
    label.run(engine::blink(200, 200));
  }
}

void HighScoresScene::addButtons() {
  const auto playAgain = [this] {
    menu_click();
    MarloController::instance()->openRhythmRhythmScene(song_->index, true);
  };
  const auto share = [this] { menuBoutonShare(); };
  const auto openSheet = [this] {
    menu_click();
    MarloController::instance()->openCorvanePartition(song_->index);
  };
  const int y = panelY() - 450;
  addButton(picture::kPlayButton, playAgain, width() * 0.3, y, 0.6);
  addButton("marlorhythm/boutons/bouton-share.png", share, width() * 0.5, y, 0.6);
  addButton(picture::kCorvaneButton, openSheet, width() * 0.7, y, 0.6);
}

void HighScoresScene::menuBoutonShare() const {
  MARLO_INFO("share");
  ShareService::instance()->share({});
  shareIntent(build_settings::webBase() + "/apps/plinkoro\nCheck out this app and try to beat my score of " +
              bestPercentText() + " on " + song_->title + " - " + song_->artist);
}

void HighScoresScene::back() {
  menu_click();
  MarloController::instance()->openRhythmMapScene(g_genre);
}

void HighScoresScene::afterInit() {
  // After an upload the list has to wait for the server's answer, or it could arrive without the
  // new score.
  if (!sendHightScore()) MarloController::instance()->loadHighScore(songKey_);
}

bool HighScoresScene::sendHightScore() {
  // The flag is set once the server accepts the score, not when it is sent, so an upload that
  // fails is tried again when the screen next opens.
  if (engine::settings().getBool(songKey_ + stored::kBestIsSent)) return false;
  return MarloController::instance()->sendScore(songKey_, bestScore());
}

void HighScoresScene::onSendHightScore() {
  engine::settings().setBool(songKey_ + stored::kBestIsSent, true);
  MarloController::instance()->loadHighScore(songKey_);
}

void HighScoresScene::printHightScore(const std::string& body) {
  MARLO_INFO("PRINTHIGHTSCORE 1");
  MARLO_INFO("PRINTHIGHTSCORE 2" + body);
  const HighScoreList list = parseHighScores(body);
  MARLO_INFO("PRINTHIGHTSCORE 3");
  // The member is emptied as the old labels are taken out, so it holds no pointer to a removed
  // label when the new ones are added.
  for (engine::Label* label : std::exchange(listLabels_, {})) label->removeFromParent();
  if (list.hasEntries) {
    MARLO_INFO("ADD LABEL WORLDWIDE HIGHSCORES 1");
    addListLabel("Worldwide highscores", 100, 200);
  }
  addRows(list);

  MARLO_INFO("FETCHING POSITION");
  if (list.starsToAdd) {
    MarloController::instance()->addStar(*list.starsToAdd);
    // Reads the wallet back instead of adding up here, because addStar stops at the limits of an
    // int.
    showStarCount(MarloController::instance()->getNbrStar());
  }
  if (list.position) {
    const std::string rank = rankText(*list.position, list.playersCount);
    MARLO_INFO("GOT THE INFO " + rank);
    addListLabel(rank, 85, -200);
  }
  MARLO_INFO("PRINTHIGHTSCORE DONE");
}

void HighScoresScene::addRows(const HighScoreList& list) {
  MARLO_INFO("PRINTHIGHTSCORE 4");
  std::string text;
  for (const HighScoreList::Row& row : list.rows) {
    const std::string line = row.username + "  :  " + std::to_string(row.score);
    MARLO_INFO("ADD LABEL WORLDWIDE HIGHSCORES 2:" + line);
    text += (text.empty() ? "" : "\n") + line;
  }
  // All rows share one label, so a single long name shrinks them together and they keep the same
  // size.
  addListLabel(text, 60, 0);
}

void HighScoresScene::addListLabel(const std::string& text, int fontSize, int abovePanelMiddle) {
  // A negative offset lies below the middle: the heading is at 200, the rows at 0 and the rank at
  // -200.
  engine::Label& label = addLabel(text, fontSize, middleX(), panelY() + abovePanelMiddle, 1);
  shrinkToFit(label, kListWidth);
  listLabels_.push_back(&label);
}
