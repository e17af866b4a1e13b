/*
 * Plays a song by stepping the player frame by frame and tapping each chord from tapSchedule()
 * when it falls due. The excerpt limit is set before the schedule is made, because the schedule
 * stops at it.
 */
#include "tests/support/bot/bot.h"

#include "core/player/instrument/instrument.h"
#include "tests/support/bot/tap_schedule.h"

namespace test {

marlo::ScoreReport playWithBot(marlo::AbstractScoreManager& manager, double framesPerSecond,
                               double excerptSeconds) {
  marlo::ScorePlayer& player = *manager.player;
  manager.stop();
  manager.rhythmMode();
  manager.play();
  player.compute_perfect_score_limit(excerptSeconds);
  player.frameTimeMs = 1000 / framesPerSecond;
  const double stepMs = player.frameTimeMs * player.speedRatio();

  marlo::ScoreReport result = player.scoreboard().report("");
  for (const Tap& tap : tapSchedule(player)) {
    while (player.playing() && !tap.isDue(player.scoreTimeMs(), stepMs)) {
      const double before = player.scoreTimeMs();
      player.frameStep();
      // Time that no longer advances would make this loop endless, so the last report is returned.
      if (player.scoreTimeMs() <= before) return result;
    }
    manager.tapOnInstrumentView(fingersOn(tap.lanes, player.instrument().canvasWidth()));
    // Lifts the fingers, so the next chord counts as a new touch.
    manager.tapOnInstrumentView({});
    result = player.scoreboard().report("");
  }
  return result;
}

}  // namespace test
