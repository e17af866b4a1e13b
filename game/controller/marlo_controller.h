#pragma once

#include <string>

#include "game/catalogue/play_result.h"
#include "game/controller/common_marlo_controller.h"

class HighScoresScene;

namespace engine {
struct HttpResponse;
}

/// The genre that was last chosen on the title screen, to whose map "back" leads.
extern std::string g_genre;

/// Opens the screens and keeps what they share. Main thread only: the Java side's calls are handed over.
class MarloController : public CommonMarloController {
 public:
  static constexpr int kSongPrice = 2;
  static constexpr int kGenrePrice = 4;

  static MarloController* instance();
  static void destroyInstance();

  // The wallet and the settings (marlo_controller.cpp)

  int getNbrStar() const;
  /// `stars` may be negative. The wallet stops at the limits of an int.
  void addStar(int stars);
  /// Stores a play that beats its song's best, as a best still to be uploaded, and pays the stars that it
  /// adds to the song. Answers whether it did.
  bool storeBest(const PlayResult& play);
  std::string getDeviceId() const;

  bool musicOn() const { return musicOn_; }
  bool vibrateOn() const { return vibrateOn_; }
  /// Stores both settings, and starts or stops the music.
  void set(bool music, bool vibrate);
  void vibrate() const;
  void playBackgroundMusic() const;
  void stopBackgroundMusic() const;

  // The screens (controller_screens.cpp). An index is a song's place in the catalogue.

  void openRhythmFirstScene();
  /// For a locked genre or song, these two open its unlock screen instead.
  void openRhythmMapScene(const std::string& genre);
  void openRhythmRhythmScene(int index, bool tutorialAllowed);
  void openRhythmFinalScene(const PlayResult& play);
  void openRhythmHighScore(const PlayResult& play);
  void openRhythmSettingsScene();
  void openOtherAppsScene();
  void openMoreStarScene();
  /// Opens the song's sheet music on the web.
  void openCorvanePartition(int index);

  /// These pay and go on, or else open the not-enough-stars screen.
  void unlockSong(int index);
  void unlockGenre(const std::string& name);

  // The score server (controller_scores.cpp). A reply counts only while its song's high scores are open.

  /// Sends nothing while the player has no name, and answers whether it sent.
  bool sendScore(const std::string& songKey, int score);
  void loadHighScore(const std::string& songKey);

 private:
  MarloController();

  void rewardSiblingApps();
  /// Reports the attempt as "unknown_<kind>_ok_<name>" or "unknown_<kind>_ko_<name>".
  bool pay(int price, const std::string& kind, const std::string& name);

  void onHttpSendScore(const std::string& songKey, int score, const engine::HttpResponse& response) const;
  void onHttpLoadHighScore(const std::string& songKey, const engine::HttpResponse& response) const;
  HighScoresScene* highScoresOf(const std::string& songKey) const;

  bool musicOn_;
  bool vibrateOn_;
};

/// The feel of a judged tap.
inline void touch_vibrate() { MarloController::instance()->vibrate(); }

/// Menu actions call it first: the place for a click sound.
inline void menu_click() {}
