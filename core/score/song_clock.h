#pragma once

#include <vector>

#include "core/score/event_list.h"

namespace marlo {

class Scores;

/// Gives every expand tick of a set-up song its written tick and its time, by the lead-in, the tempo
/// marks and the swing. The list stops early where a time would not be finite.
std::vector<Moment> momentsOf(const Scores& song);

}  // namespace marlo
