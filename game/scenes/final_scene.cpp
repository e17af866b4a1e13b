#include "game/scenes/final_scene.h"

#include "core/base/log.h"
#include "core/base/names.h"
#include "core/base/numbers.h"
#include "game/catalogue/song_book.h"
#include "game/catalogue/stored_keys.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"
#include "platform/engine/engine.h"
#include "platform/engine/nodes/actions.h"
#include "platform/engine/nodes/edit_box.h"

namespace {

constexpr char kNamePlaceholder[] = " type your name here";
constexpr double kStarFlightSeconds = 1;
/// As the results appear, the player may still be hitting the lanes. The screen's time starts halfway
/// through the fade, and its input at the end.
constexpr double kLaneKeysStillPlayingSeconds = 1.5;

}  // namespace

void FinalScene::my_init(const PlayResult& play) {
  play_ = play;
  setColor(kDimColor);
  addBackGroundRhythm();
  addStar();
  const Song& song = SongBook::instance()->getSong(play.songIndex);
  drawPanneauWithSong(song);
  addNameBox();

  const double y = height() * 0.5;
  addLabel("Score: " + std::to_string(play.score) + " (" + std::to_string(play.wholePercent()) + " %)", 100,
           middleX(), y, 1);
  addLabel("Longest streak: " + std::to_string(play.longestStreak) + " hits", 100, middleX(), y - 100, 1);

  MARLO_INFO("STAR:" + std::to_string(play.stars));
  const int starsBefore = song.getNbrStar();
  const int walletBefore = MarloController::instance()->getNbrStar();
  // At once, so that a game that is closed here keeps what the play earned.
  play_.isNewBest = MarloController::instance()->storeBest(play);
  addBigStars(starsBefore);
  if (play.stars > starsBefore) announce(play.stars - starsBefore, walletBefore);

  const auto confirm = [this] { menuBouton(); };
  addButton(picture::kCheckButton, confirm, middleX(), height() * 0.1, 0.7);
}

void FinalScene::addNameBox() {
  const int y = static_cast<int>(height() * 0.65);
  addLabel("Name:", 100, middleX(), y, 1);
  nameBox_ = &add<engine::EditBox>({middleX(), y - 100}, 0, engine::Size{width() * 0.5, height() * 0.05},
                                   "marlorhythm/elements-decor/name-box.png", font(40));
  nameBox_->setPlaceholder(kNamePlaceholder);
  nameBox_->setSendAction([this] { menuBouton(); });
  nameBox_->setFocus(true);
  // There is no way back from here, so Escape has no typing to end.
  nameBox_->keepFocusOnEscape();
  nameBox_->ignoreLaneKeysFor(kLaneKeysStillPlayingSeconds);
  // A leading blank keeps the name off the edge of the box.
  const std::string name = engine::settings().getString(stored::kPlayerName);
  if (!name.empty()) nameBox_->setText(name.starts_with(' ') ? name : " " + name);
}

void FinalScene::addBigStars(int starsBefore) {
  for (int star = 0; star < kStarsPerSong; ++star) {
    const int side = star - 1;
    const double x = middleX() + side * 375 * 0.82;
    const double y = height() * 0.3;
    const bool lit = star < play_.stars;
    addImg(lit ? picture::kStar : picture::kMissingStar, x, side == 0 ? y + 95.25 : y, 0.8, 1)
        .setRotation(static_cast<float>(side * -45));
    if (!lit || star < starsBefore) continue;
    engine::Sprite& flying = addImg(picture::kStar, x, y, 0.8, 2);
    flying.run(engine::glide(starCounterPosition(), kStarFlightSeconds));
    flying.run(engine::zoom(0.2f, kStarFlightSeconds));
  }
}

void FinalScene::announce(int earnedStars, int walletBefore) {
  const double y = height() * 0.19;
  const std::string text =
      "You have earned " + std::to_string(earnedStars) + (earnedStars > 1 ? " stars" : " star");
  engine::Sprite& ribbon = addImg("marlorhythm/elements-decor/ruban.png", middleX(), y, 1, 1);
  engine::Label& notice = addLabel(text, 100, middleX(), y, 1);
  notice.setColor({200, 0, 0});
  notice.setShadow({240, 187, 120}, notice.shadow()->offset);
  for (engine::Node* node : std::initializer_list<engine::Node*>{&ribbon, &notice}) {
    node->run(engine::blink(150, 200));
  }
  // The counter has shown the wallet from before until the flying stars reach it.
  const int walletAfter = marlo::truncated(static_cast<double>(walletBefore) + earnedStars);
  run(engine::every(kStarFlightSeconds, [this, walletAfter] { showStarCount(walletAfter); }));
}

void FinalScene::menuBouton() {
  const std::string& text = nameBox_->text();
  if (!marlo::namesSomebody(text) || text == kNamePlaceholder) {
    nameBox_->setFocus(true);
    return;
  }
  engine::settings().setString(stored::kPlayerName, text.substr(text.starts_with(' ') ? 1 : 0));
  menu_click();
  MarloController::instance()->openRhythmHighScore(play_);
}
