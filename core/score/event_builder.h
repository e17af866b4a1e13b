#pragma once

#include "core/score/event_list.h"

namespace marlo {

class Scores;

/// The timed events of a song whose parts are set up. Raises MarloException beyond the limits.
EventList load_player_events(const Scores& song);

}  // namespace marlo
