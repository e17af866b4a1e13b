#pragma once

#include "game/catalogue/play_result.h"
#include "game/scenes/my_layout.h"

struct HighScoreList;

/// A song's personal best and its worldwide list, which the results screen has brought up to date.
class HighScoresScene : public MyLayout {
 public:
  /// `play` has a score of 0 when the player comes from the song map.
  void my_init(const PlayResult& play);
  /// Once the screen is current: uploads a best that the server lacks, once the player has a name, or else
  /// asks for the list.
  void afterInit();
  /// Opens the song map.
  void back() override;

  /// The server has accepted the best.
  void onSendHightScore();
  /// Shows the server's list, in place of any earlier one.
  void printHightScore(const std::string& body);

  const std::string& songKey() const { return songKey_; }
  int bestScore() const;

 private:
  /// Answers whether an upload went out.
  bool sendHightScore();
  std::string bestPercentText() const;

  void addPersonalBest(bool isNew);
  void addButtons();
  void addListLabel(const std::string& text, int fontSize, int abovePanelMiddle);
  void addRows(const HighScoreList& list);
  void menuBoutonShare() const;
  static int panelY() { return static_cast<int>(height() * 0.35); }

  const Song* song_ = nullptr;
  std::string songKey_;
  std::vector<engine::Label*> listLabels_;
};
