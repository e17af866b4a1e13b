/*
 * Shows the title screen: the fixed title and mascots, two corner buttons, and one button for each
 * genre in the song book. The genre buttons are stacked downward from below the title, and
 * scrolling is switched on only if they run off the bottom. Choosing a genre records it in g_genre
 * before the controller opens its map, as later screens read it to find their way back.
 */
#include "game/scenes/first_scene.h"

#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"

namespace {

constexpr int kGenreSpacing = 205;

std::string upperCase(std::string text) {
  for (char& letter : text) {
    // Only a to z change. The bytes of an accented UTF-8 letter lie outside that range and stay as
    // they are.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

}  // namespace

void FirstScene::my_init() {
  addBackGroundRhythm();
  addStar();
  engine::Sprite& title = addImg(picture::kTitle, middleX(), height() * 0.75, 1, kTopZ);
  keepFixed(title);
  addMascots();
  addCornerButtons();

  int y = static_cast<int>(height() - 1.3 * title.scaledSize().height);
  for (const Genre& genre : SongBook::instance()->genres()) {
    addButtonGenre(y, genre);
    y -= kGenreSpacing;
  }
  // Must follow the loop, since it depends on where the last button ended up.
  if (lowestButtonY() < 0) enableScrolling(width() * 0.8, 100);
}

void FirstScene::back() { MarloController::instance()->close(); }

void FirstScene::addMascots() {
  engine::Sprite& left = addImg("marlorhythm/meduses/meduse-rose-cut.png", 0, height() * 0.3, 1, 0);
  left.setAnchor({0, 0.5});
  keepFixed(left);
  auto& right = add<engine::Sprite>({width(), height() * 0.5}, 0, "marlorhythm/meduses/meduse-verte-cut.png");
  right.setAnchor({1, 0.5});
  keepFixed(right);
}

void FirstScene::addCornerButtons() {
  const auto openSettings = [] {
    menu_click();
    MarloController::instance()->openRhythmSettingsScene();
  };
  const auto openOtherApps = [] {
    menu_click();
    MarloController::instance()->openOtherAppsScene();
  };
  addButton("marlorhythm/boutons/bouton-parametres.png", openSettings, 120, 120, 0.5);
  addButton(picture::kCorvaneButton, openOtherApps, width() - 120, 120, 0.5);
}

void FirstScene::addButtonGenre(int y, const Genre& genre) {
  hideableNodes_.push_back(&addListButton(picture::kPlank, 0.6, y, [name = genre.name] {
    g_genre = name;
    MarloController::instance()->openRhythmMapScene(name);
  }));
  hideableNodes_.push_back(&addLabel(upperCase(genre.name), 100, middleX(), y, 1));
  if (!genre.isUnlock()) hideableNodes_.push_back(&addImg(picture::kLock, middleX() - 250, y, 0.4, 100));
}

void FirstScene::onScrolled(float offset) {
  // On a screen 1920 high the limit is 1248: a button placed at 1100 is hidden once the list has
  // moved up by 200, as 1300 is above it.
  for (engine::Node* node : hideableNodes_) node->setVisible(node->position().y + offset < height() * 0.65);
}
