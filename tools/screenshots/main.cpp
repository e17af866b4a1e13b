// Walks through the game without a display and saves a picture of every screen.

#include <cstdlib>
#include <iostream>

#include "game/controller/marlo_controller.h"
#include "tests/support/game/game_driver.h"
#include "tests/support/temp_folder.h"

namespace {

// Steers one running game along a fixed route and saves a PNG at each stop: the menus, a song
// played through to the high scores, then a song caught in the middle of play. The three legs
// share the same GameDriver, so each starts from the screen and progress that the one before left,
// and main has to call them in this order. Moving or removing a step shifts what the later
// pictures show.
constexpr int kOpenSong = 8;
constexpr int kLockedSong = 7;
constexpr int kBusySong = 0;

constexpr char kWorldList[] = R"({"objects": [{"username": "Ada", "score": 6125},
    {"username": "Captain Kelp", "score": 6040}, {"username": "Nori", "score": 5712},
    {"username": "Bubbles", "score": 4980}], "players_count": 57, "position": 0})";

class Tour {
 public:
  Tour(std::string folder, int height) : folder_(std::move(folder)), height_(height) {}

  void menus() {
    save("title");
    game_.drag({768, 300}, {768, 800});
    save("title-scrolled");
    game_.press("bouton-parametres.png");
    game_.press("bouton-on.png");
    save("settings");
    game_.goBack();
    game_.press("bouton-corvane.png");
    save("other-apps");
    game_.goBack();
    game_.choose("VIDEO GAMES");
    save("genre-too-dear");
    game_.goBack();
    game_.choose("SOUNDTRACK");
    game_.drag({100, 300}, {100, 1200});
    save("map-scrolled");
    game_.chooseSong(kLockedSong);
    save("unlock-song");
    // The scene is opened directly through the controller, not by a press through the driver, so
    // settle() has to run here before the picture is taken.
    MarloController::instance()->openMoreStarScene();
    game_.settle();
    save("not-enough-stars");
  }

  void firstSong() {
    game_.chooseSong(kOpenSong);
    for (const char* page : {"tutorial-1", "tutorial-2", "tutorial-3"}) {
      // Each page is given a moment and saved before the tap, which would otherwise already have
      // acted on it.
      game_.wait(0.2);
      save(page);
      game_.tap({768, 1000});
    }
    game_.playToTheEnd();
    game_.type("Ada");
    game_.wait(1.3);
    save("results");
    game_.confirmName("");
    // The tour itself answers the game's requests, by index: 0 gets a bare status, and 1 gets the
    // score list that the next picture shows. The step between them lets the game run on after the
    // first reply.
    game_.http().reply(0, 200);
    game_.step();
    game_.http().reply(1, 200, kWorldList);
    game_.wait(0.1);
    save("high-scores");
    game_.goBack();
    save("map");
    game_.goBack();
    game_.choose("INTERNET");
    save("unlock-genre");
  }

  void busySong() {
    game_.chooseSong(kBusySong);
    game_.press("bouton-check.png");
    game_.hitChords(90);
    game_.step(2);
    save("play");
  }

 private:
  void save(const std::string& name) { game_.screenshot(folder_ + "/" + name + ".png", height_); }

  std::string folder_;
  int height_;
  // Has to stay above game_: members are built in this order, and game_ takes its path from here.
  // Destruction runs the other way, so the folder outlasts the game.
  test::TempFolder data_;
  test::GameDriver game_{data_.path()};
};

}  // namespace

int main(int count, char** arguments) try {
  // A wrong number of arguments becomes height 0, and atoi also gives 0 for a word such as "tall",
  // so the one range test below catches both.
  const int height = count == 3 ? std::atoi(arguments[2]) : 0;
  if (height < 100 || height > 4000) {
    std::cerr << "Usage: screenshots FOLDER HEIGHT (100 to 4000 pixels)\n";
    return 2;
  }
  Tour tour(arguments[1], height);
  tour.menus();
  tour.firstSong();
  tour.busySong();
} catch (const std::exception& error) {
  std::cerr << "screenshots: " << error.what() << '\n';
  return 1;
}
