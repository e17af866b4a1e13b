#pragma once

#include <memory>
#include <string>

#include "core/canvas/palette.h"
#include "core/player/score_report.h"

namespace marlo {

class AbstractCanvas;
class Score;
class Scores;

/// A range of the song, in expand ticks, that playback keeps to.
struct ScoreSelection {
  unsigned startTick = 0;
  unsigned endTick = 0;
  unsigned tickAfterEnd = 0;
  bool active = false;
};

/// All that a ScorePlayer knows of its owner: what to play, where to draw, and whom to tell.
/// The hooks run on the game thread, mostly inside the frame step, and must not block.
class PlayerHost {
 public:
  virtual ~PlayerHost() = default;

  /// The part that is shown and judged; null without a song.
  virtual Score* shownPart() const = 0;
  /// Beats per minute at the start of the song; never 0.
  virtual unsigned getInitialTempo() const = 0;

  /// A beat of the metronome.
  virtual void tickSound() {}
  /// Playback stands at `fraction` of the way between two expand ticks.
  virtual void highlightTickSmooth(unsigned /*tick*/, unsigned /*nextTick*/, float /*fraction*/) {}
  /// The instrument view is out of date: only its notes, or its background too.
  virtual void refreshInstrument(bool /*notesOnly*/) {}
  virtual void updateProgressView() {}
  virtual void displayCountdown(unsigned /*beat*/, unsigned /*beatCount*/) {}
  virtual void markTick(unsigned /*tick*/, CANVAS_COLOR /*color*/, int /*mark*/) {}
  virtual void clearColors() {}
  /// A judged tap, a missed chord or a restart.
  virtual void gameNoteScore(const ScoreReport& /*report*/) {}
  /// The results of a practice run as JSON.
  virtual void heroCallback(const std::string& /*results*/) {}
  /// The song has ended and does not loop.
  virtual void playerStopCallback() {}

  /// The song. Replace it, or rebuild its events, only under a ScorePlayer::SongChange.
  std::shared_ptr<Scores> scores;
  ScoreSelection selection;
  bool countIn = false;
  bool loop = false;
  bool metronome = false;
  /// The instrument view: its background, and the notes that move over it.
  std::shared_ptr<AbstractCanvas> instrumentCanvas;
  std::shared_ptr<AbstractCanvas> notesCanvas;
};

}  // namespace marlo
