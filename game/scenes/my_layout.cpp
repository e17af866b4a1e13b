/*
 * Supplies the parts that the game's screens have in common: background, back button, mascots,
 * star counter, signs and animated pictures. Several builders hand back the nodes they place, so
 * that a caller can fix or remove them. addStar must run before showStarCount, which writes to the
 * label that addStar creates. The background, the back button and the star counter stay fixed
 * during a scroll, while signs and mascots do so only if the caller asks for it.
 */
#include "game/scenes/my_layout.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/base/log.h"
#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"
#include "platform/engine/nodes/actions.h"

namespace {

constexpr float kSignTextWidth = 1020;
constexpr double kSecondsPerAnimationFrame = 0.1;

// Rock has no row, since getGenreImagePath starts from its mascot and keeps it when no name
// matches. The match is exact, capitals included.
constexpr auto kMascots = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"Classic", "classic"},
    {"Metal", "metal"},
    {"Internet", "internet"},
    {"Video games", "videogames"},
    {"Electro", "electro"},
    {"Pop", "pop"},
    {"Soundtrack", "soundtrack"},
    {"Anime", "anime"},
});

}  // namespace

MyLayout::MyLayout() : MyCommonLayout("marlorhythm/fonts/vtc_garage_sale.ttf") {}

void MyLayout::back() {
  menu_click();
  MarloController::instance()->openRhythmFirstScene();
}

std::string MyLayout::getGenreImagePath(const std::string& genre) {
  std::string mascot = "rock";
  for (const auto& [name, picture] : kMascots) {
    if (name == genre) mascot = picture;
  }
  return "marlorhythm/meduses/meduse-" + mascot + ".png";
}

void MyLayout::addBackGroundRhythm() { addBackGround("marlorhythm/background/background.png"); }

void MyLayout::addButtonBack() {
  const auto leave = [this] { back(); };
  addButton("marlorhythm/boutons/bouton-back.png", leave, 110, height() - 110, 0.5, kTopZ);
}

engine::Sprite& MyLayout::addGenreImage(const std::string& genre) {
  // A long name moves the mascot from 0.2 to 0.15 of the width, and the screens that show it shift
  // the name the other way.
  return addImg(getGenreImagePath(genre), width() * (hasLongName(genre) ? 0.15 : 0.2), signY(), 0.9, 150);
}

engine::Sprite& MyLayout::addAnimation(const std::string& prefix, int count, double x, double y) {
  std::vector<std::string> frames;
  // The count is one past the last picture: 6 gives frames 1 to 5, or half a second a round.
  for (int frame = 1; frame < count; ++frame) frames.push_back(prefix + std::to_string(frame) + ".png");
  engine::Sprite& sprite = addImg(prefix + "1.png", x, y, 1, kTutorialZ + 1);
  sprite.run(engine::flipBook(std::move(frames), kSecondsPerAnimationFrame));
  return sprite;
}

void MyLayout::addStar() {
  const int wallet = MarloController::instance()->getNbrStar();
  MARLO_INFO("DISPLAY STAR:star " + std::to_string(wallet));
  const engine::Point star = starCounterPosition();
  keepFixed(addImg(picture::kStar, star.x, star.y, 0.2, kTopZ));
  // Starts empty because showStarCount sets the text and fits it.
  starLabel_ = &addLabel("", 100, star.x + 150, star.y, kTopZ);
  keepFixed(*starLabel_);
  showStarCount(wallet);
}

void MyLayout::showStarCount(int stars) {
  constexpr float kRoomBesideStar = 220;
  starLabel_->setText("x " + std::to_string(stars));
  // A count shrunk earlier would otherwise stay small when a shorter one follows, as shrinkToFit
  // leaves a label that fits alone.
  starLabel_->setScale(1);
  shrinkToFit(*starLabel_, kRoomBesideStar);
}

std::vector<engine::Node*> MyLayout::addSign(const std::string& heading, const std::string& subheading,
                                             int z) {
  // The sign goes in before the labels because all three share one z, where later nodes cover
  // earlier ones.
  engine::Sprite& sign = addImg(picture::kSign, middleX(), signY(), 0.7, z);
  engine::Label& upper = addLabel(heading, 100, middleX(), signY() + 60, z);
  engine::Label& lower = addLabel(subheading, 80, middleX(), signY() - 40, z);
  shrinkToFit(upper, kSignTextWidth);
  shrinkToFit(lower, kSignTextWidth);
  return {&sign, &upper, &lower};
}

void MyLayout::drawPanneauWithSong(const Song& song) { addSign(song.title, song.artist, 1); }
