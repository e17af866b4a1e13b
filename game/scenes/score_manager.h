#pragma once

#include <memory>
#include <string>

#include "core/view/manager/abstract_score_manager.h"

class InstrumentScene;

namespace marlo {

class Canvas;

/// The notation engine's score manager, joined to the game's canvas, its sound and its play screen.
class ScoreManager : public AbstractScoreManager {
 public:
  ScoreManager();

  /// Keeps the view's positions current. The game shows nothing of the drawing.
  void drawScore() override;

  void gameNoteScore(const ScoreReport& report) override;
  void playerStopCallback() override;
  void heroCallback(const std::string& /*results*/) override { playerStopCallback(); }

  /// Hears the judged taps and the end of the song; may be null.
  InstrumentScene* listeningScene = nullptr;
  /// The canvas of the last drawing.
  std::shared_ptr<Canvas> scoreCanvas;
};

}  // namespace marlo
