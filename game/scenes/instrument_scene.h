#pragma once

#include <deque>

#include "game/catalogue/play_result.h"
#include "game/scenes/my_layout.h"

namespace engine {
struct HttpResponse;
}

namespace marlo {
class ScoreManager;
struct ScoreReport;
}  // namespace marlo

/// The core of the play screen: loads a song, steps its player, and shows how the taps were judged.
class InstrumentScene : public MyLayout {
 public:
  InstrumentScene();
  ~InstrumentScene() override;

  /// Null once the screen has stopped.
  marlo::ScoreManager* scoreManager() const { return scoreManager_.get(); }

  void gameNoteScore(const marlo::ScoreReport& report);
  /// The song, or its excerpt, is over.
  virtual void playerStopCallback();
  /// Silences the sounding notes.
  void enterBackground() override;
  void back() override {}

 protected:
  void initInstrumentScene(int songIndex);
  /// Plays one track of a score from the assets, or else from the server once it has come. Notation
  /// that cannot be read leads to `back`.
  void openWithId(const std::string& scoreId, int track);
  /// Ends the sound and lets go of the song, for good. Safe within the player's own callbacks.
  void stop();

  virtual void onTouchBegan(const std::vector<engine::Touch>& touches);
  virtual void onTouchEnded(const std::vector<engine::Touch>& touches);

  const Song& song() const;
  bool hasSong() const;
  /// The play so far.
  const PlayResult& result() const { return result_; }

 private:
  void addLanes();
  void response(const engine::HttpResponse& reply);
  void load(const std::string& notation);
  void play();

  void onFrame(float seconds);
  void showProgress(float share);
  void popUp(const std::string& judgement);

  void forgetTouches(const std::vector<engine::Touch>& touches);
  void processTouch();

  std::shared_ptr<marlo::ScoreManager> scoreManager_;
  int track_ = -1;
  PlayResult result_;
  /// In the order in which they began, each where it began: a finger keeps its lane.
  std::vector<engine::Touch> heldTouches_;

  std::deque<engine::Label*> popups_;
  engine::Sprite* progressSprite_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
  engine::Label* streakLabel_ = nullptr;
  engine::Label* multiplierLabel_ = nullptr;
};
