#pragma once

#include <string>

#include "game/scenes/my_common_layout.h"

struct Song;

/// The base of this game's screens: its font, and the furniture that they share.
class MyLayout : public MyCommonLayout {
 public:
  MyLayout();

  /// Opens the title screen.
  void back() override;

  /// The genre's mascot; Rock's for a name that is not a genre's.
  static std::string getGenreImagePath(const std::string& genre);

 protected:
  /// The layer's own colour under a screen that is not white.
  static constexpr engine::Color kDimColor{55, 55, 55, 55};
  /// The back button, the star counter and the title lie over all else but the tutorial.
  static constexpr int kTopZ = 200;
  static constexpr int kTutorialZ = 1000;

  void addBackGroundRhythm();
  engine::Sprite& addBackGroundTuto(const std::string& picture) { return addCover(picture, kTutorialZ); }
  void addButtonBack();
  engine::Sprite& addGenreImage(const std::string& genre);
  /// A sprite that cycles through the pictures <prefix>1.png to <prefix><count - 1>.png.
  engine::Sprite& addAnimation(const std::string& prefix, int count, double x, double y);

  /// The star counter, showing the wallet as it is now.
  void addStar();
  void showStarCount(int stars);
  static engine::Point starCounterPosition() { return {width() - 450, height() - 90}; }

  /// The sign near the top of a screen, with a heading and a line below it.
  std::vector<engine::Node*> addSign(const std::string& heading, const std::string& subheading, int z);
  void drawPanneauWithSong(const Song& song);
  static int signY() { return static_cast<int>(height() * 0.82); }
  /// Whether a genre's name needs more room beside its mascot.
  static bool hasLongName(const std::string& genre) {
    return genre == "Soundtrack" || genre == "Video games";
  }

 private:
  engine::Label* starLabel_ = nullptr;
};
