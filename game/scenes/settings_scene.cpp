/*
 * Shows two switches and keeps their pictures in step with the controller, which holds the
 * settings. A toggle hands the controller new values, then showSettings reads them back, so the
 * screen has no copy of its own to go stale. The check button leaves in the same way as the back
 * button.
 */
#include "game/scenes/settings_scene.h"

#include "game/controller/marlo_controller.h"
#include "game/scenes/pictures.h"

namespace {

const char* switchPicture(bool on) {
  return on ? "marlorhythm/boutons/bouton-on.png" : "marlorhythm/boutons/bouton-off.png";
}

}  // namespace

void SettingsScene::my_init() {
  addBackGroundRhythm();
  addButtonBack();
  addImg(picture::kTitle, middleX(), height() * 0.75, 1, 0);
  musicButton_ = &addSwitch("Music: ", height() * 0.45, [this] { toggle_auto(); });
  vibrateButton_ = &addSwitch("Vibrate: ", height() * 0.25, [this] { toggle_vibrate(); });
  // Needs both button pointers set, and replaces the "on" picture that addSwitch gives a new
  // button.
  showSettings();
  const auto done = [this] { back(); };
  addButton(picture::kCheckButton, done, middleX(), height() * 0.1, 0.6);
}

engine::Button& SettingsScene::addSwitch(const std::string& name, double y, std::function<void()> toggle) {
  addImg(picture::kPlank, middleX(), y, 1, 0);
  addLabel(name, 100, width() * 0.35, y, 1);
  engine::Button& button = addButton(switchPicture(true), std::move(toggle), width() * 0.65, y, 0.75);
  button.actOnPress();
  return button;
}

void SettingsScene::toggle_auto() {
  MarloController& controller = *MarloController::instance();
  // The controller takes both settings at once, so the one that is not toggled is passed on as it
  // stands.
  controller.set(!controller.musicOn(), controller.vibrateOn());
  showSettings();
}

void SettingsScene::toggle_vibrate() {
  MarloController& controller = *MarloController::instance();
  controller.set(controller.musicOn(), !controller.vibrateOn());
  showSettings();
}

void SettingsScene::showSettings() {
  musicButton_->setPicture(switchPicture(MarloController::instance()->musicOn()));
  vibrateButton_->setPicture(switchPicture(MarloController::instance()->vibrateOn()));
}
