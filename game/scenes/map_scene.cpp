/*
 * Lays out the songs of a genre as a column of signs and decides which screen a tap on one opens.
 * my_init places the songs first, since the lowest button settles whether scrolling is needed, and
 * adds the header afterwards so that it lies over them. While the list scrolls, onScrolled hides
 * the buttons that have reached the header. The tap actions hold references to the songs, which
 * must outlive the screen.
 */
#include "game/scenes/map_scene.h"

#include "core/base/log.h"
#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"

namespace {

constexpr int kSongSpacing = 350;
constexpr int kLowestFullyShownY = 150;
constexpr int kLockZ = 100;

void openSong(const Song& song) {
  // A song without a score yet goes straight to play, with the tutorial allowed.
  if (song.getHighScore() < 1) {
    MarloController::instance()->openRhythmRhythmScene(song.index, true);
  } else {
    MarloController::instance()->openRhythmHighScore({.songIndex = song.index});
  }
}

}  // namespace

void MapScene::my_init(const std::string& genre) {
  setColor(kDimColor);
  addBackGroundRhythm();
  addStar();

  const std::vector<const Song*>& songs = SongBook::instance()->getGenre(genre).songs;
  int rowsBelowTitle = static_cast<int>(songs.size());
  for (const Song* song : songs) {
    // The list fills the column from the bottom up. At a height of 2000, three songs stand at 590,
    // 940 and 1290, so the last one is nearest the header.
    addButtonSong(static_cast<int>(height() * 0.82 - rowsBelowTitle-- * kSongSpacing), *song);
  }
  // At a height of 2000, four songs end at 240 and fit, while a fifth puts the lowest at -110 and
  // turns scrolling on.
  if (lowestButtonY() < kLowestFullyShownY) enableScrolling(width() * 0.95, kLowestFullyShownY);

  addHeader(genre);
  addButtonBack();
}

void MapScene::addHeader(const std::string& genre) {
  // Added after the locks, so that it covers them too.
  addBackGround("marlorhythm/background/background-header.png", kLockZ);
  keepFixed(addImg(picture::kPlank, middleX(), signY(), 0.9, 149));
  keepFixed(addLabel(genre, 120, width() * (hasLongName(genre) ? 0.55 : 0.5), signY(), 150));
  keepFixed(addGenreImage(genre));
}

void MapScene::addButtonSong(int y, const Song& song) {
  const double x = middleX();
  songButtons_.push_back(&addListButton(picture::kSign, 0.7, y, [&song] { openSong(song); }));
  addLabel(song.artist, 80, x, y + 75, 2);
  addLabel(song.title, 60, x, y, 2);
  addImg("marlorhythm/elements-decor/level-" + song.difficulty + ".png", x + 350, y - 45.24, 0.75, 2);
  for (int star = 0; star < kStarsPerSong; ++star) {
    const char* look = star < song.getNbrStar() ? picture::kStar : "marlorhythm/etoiles/etoile-off-bois.png";
    addImg(look, x + (star - 1) * 100, y - 75, 0.15, 2);
  }
  MARLO_INFO(song.title + (song.isUnlock() ? " 1" : " 0"));
  if (!song.isUnlock()) addImg(picture::kLock, x - 370, y - 25, 0.6, kLockZ);
}

// A song that has gone under the header must not answer a tap on the header.
void MapScene::onScrolled(float offset) {
  for (engine::Button* button : songButtons_) {
    // A button's position does not include the scroll, hence the added offset. With signY() at
    // 1640, a button at 1290 vanishes once the offset reaches 400.
    button->setVisible(button->position().y + offset < static_cast<float>(signY()) + 50);
  }
}
