/*
 * Builds the screens that ask for stars in return for a song or a genre, and one that says more
 * are needed. The PriceLayout constructor lays down the shared surroundings before a my_init adds
 * its own part. addOffer compares the wallet with the price once, while building, and the result
 * picks the text, the button's place and what the button does.
 */
#include "game/scenes/unlock_scenes.h"

#include <array>

#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"

namespace {

// An offset from the middle of the board, and a turn.
struct TiltedStar {
  int x;
  int y;
  float degrees;
};

constexpr auto kTiltedStars = std::to_array<TiltedStar>({{470, -150, 20}, {350, 50, -30}, {-350, 0, -60}});

// A label 1220 wide would be halved to fit.
constexpr float kRoomBetweenStars = 610;

}  // namespace

PriceLayout::PriceLayout() {
  setColor(kDimColor);
  addBackGroundRhythm();
  addButtonBack();
  addStar();
}

void PriceLayout::addStarBoard(double y) {
  addImg(picture::kBoard, middleX(), y, 0.8, 1);
  for (const TiltedStar& star : kTiltedStars) {
    addImg(picture::kStar, middleX() + star.x, y + star.y, 0.4, 1).setRotation(star.degrees);
  }
}

void PriceLayout::addOffer(const std::string& thing, int price, std::function<void()> buy,
                           std::function<void()> leave) {
  const double y = height() * 0.5;
  const std::string stars = std::to_string(price) + " stars";
  // A wallet equal to the price is enough.
  const bool affordable = MarloController::instance()->getNbrStar() >= price;
  addStarBoard(y);
  if (affordable) {
    addLabel("Unlocking\nthis " + thing + "\nwill require:", 80, middleX(), y + 100, 2);
    addLabel(stars, 120, middleX(), y - 100, 2);
  } else {
    const std::string text = "You need " + stars + "\nto unlock\nthis " + thing + " :(";
    shrinkToFit(addLabel(text, 100, middleX(), y, 2), kRoomBetweenStars);
  }
  // One action is kept: buy when the stars suffice, otherwise leave, so the same check button
  // becomes a way out.
  const auto confirm = [action = affordable ? std::move(buy) : std::move(leave)] {
    menu_click();
    action();
  };
  addButton(picture::kCheckButton, confirm, middleX() + (affordable ? 0 : 200), y - 350, 0.8);
}

void UnlockSongScene::my_init(const Song& song) {
  drawPanneauWithSong(song);
  // The actions hold a reference, so the song must outlive this screen.
  addOffer(
      "song", MarloController::kSongPrice, [&song] { MarloController::instance()->unlockSong(song.index); },
      [&song] { MarloController::instance()->openRhythmMapScene(song.genre); });
}

void UnlockGenreScene::my_init(const std::string& genre) {
  addImg(picture::kSign, middleX(), signY(), 0.7, 1);
  // "Internet" moves the label but not the mascot, as hasLongName does not include it.
  addLabel(genre, 120, width() * (hasLongName(genre) || genre == "Internet" ? 0.55 : 0.5), signY(), 1);
  addGenreImage(genre);
  // The name is copied into the action, which runs after this call has ended and cannot rely on
  // the parameter.
  addOffer(
      "genre", MarloController::kGenrePrice, [genre] { MarloController::instance()->unlockGenre(genre); },
      [] { MarloController::instance()->openRhythmFirstScene(); });
}

void MoreStarScene::my_init() {
  const double y = height() * 0.6;
  addStarBoard(y);
  addLabel("You will need\nmore stars\nto unlock this", 100, middleX(), y, 2);
  addImg("marlorhythm/meduses/meduse-triste.png", middleX(), y + 400, 0.8, 1);
}
