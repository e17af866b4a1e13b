/*
 * Shows one advertised app at a time, with a row of buttons for choosing another. Tapping one runs
 * my_init again, which empties the screen and builds it around the new choice, so the selection is
 * not stored in a field. The number behind an App value is both its index into kAdvertisements and
 * its column in the row, so the enum and the table must keep the same order. The store button logs
 * a screen view, then calls the opener named in the app's row.
 */
#include "game/scenes/other_apps_scene.h"

#include <array>

#include "game/bridges/sibling_apps.h"
#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"

namespace {

struct Advertisement {
  const char* name;
  const char* picture;
  const char* screenView;
  // A member function pointer, called on the SiblingApps instance when the store button is tapped.
  void (SiblingApps::*openStore)() const;
  const char* description;
};

/// In the order of OtherAppsScene::App.
constexpr auto kAdvertisements = std::to_array<Advertisement>({
    {"Tickorra", "bouton-tickorra", "rhythm_store_metronome", &SiblingApps::openTickorraStore,
     "A metronome that never drifts. Set a tempo, choose a beat and keep perfect time."},
    {"Corvane", "bouton-corvane", "rhythm_store_corvane", &SiblingApps::openCorvaneStore,
     "Sheet music and tabs that play along with you. Learn any song at your own pace."},
    {"Pitchwell", "bouton-pitchwell", "rhythm_store_tuner", &SiblingApps::openPitchwellStore,
     "A tuner with a keen ear. Play a note and bring your guitar or ukulele into tune."},
});

}  // namespace

std::shared_ptr<engine::Scene> OtherAppsScene::createScene() {
  SiblingApps::instance()->init("plinkoro");
  return sceneWith(createScreen<OtherAppsScene>(App::SheetMusic));
}

void OtherAppsScene::my_init(App selected) {
  // Without this, the nodes of a new selection would pile up on those of the last one.
  removeEverything();
  addButtonBack();
  addStar();
  addBackGroundRhythm();
  addPromise();
  addAppButtons(selected);

  const Advertisement& app = kAdvertisements.at(static_cast<size_t>(selected));
  const double y = height() * 0.5;
  const engine::Sprite& panel = addImg("marlorhythm/elements-decor/panneau-4.png", middleX(), y, 0.9, 1);
  addLabel(app.name, 120, middleX(), y + 250, 1);
  // The text wraps at 80% of the panel as drawn: a panel 1000 wide after scaling leaves 800.
  addLabel(app.description, 80, middleX(), y - 100, 1, {panel.scaledSize().width * 0.8, 0});

  // The action can hold a reference to the row after my_init returns, because the table is a
  // constant that lasts as long as the program.
  const auto openStore = [&app] {
    MarloController::instance()->logGoogleAnalytics(app.screenView);
    (SiblingApps::instance()->*app.openStore)();
  };
  addButton("marlorhythm/elements-decor/bouton-playstore.png", openStore, middleX(), y - 550, 0.8);
}

void OtherAppsScene::addPromise() {
  const double y = height() * 0.1;
  addLabel("Every download of these apps\nwill give you 5 stars!", 80, middleX(), y, 1);
  for (const double share : {0.1, 0.9}) addImg(picture::kStar, width() * share, y, 0.4, 1);
}

void OtherAppsScene::addAppButtons(App selected) {
  for (const App app : {App::Metronome, App::SheetMusic, App::Tuner}) {
    const int column = static_cast<int>(app);
    const std::string look = std::string("marlorhythm/elements-decor/") + kAdvertisements.at(column).picture +
                             (app == selected ? ".png" : "-off.png");
    const auto select = [this, app] { my_init(app); };
    // Columns 0, 1 and 2 land 400 left of the middle, on it and 400 right of it.
    addButton(look, select, middleX() + (column - 1) * 400, height() * 0.5 + 550, 0.8);
  }
}
