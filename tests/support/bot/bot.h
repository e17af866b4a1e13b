#pragma once

#include "core/view/manager/abstract_score_manager.h"

namespace test {

/// Plays the shown part in the rhythm lanes from its start, tapping each chord on time, and gives the state
/// of the game after the last tap. `excerptSeconds` counts only when positive. No canvas is needed.
marlo::ScoreReport playWithBot(marlo::AbstractScoreManager& manager, double framesPerSecond,
                               double excerptSeconds = -1);

}  // namespace test
