#pragma once

#include <string>

namespace marlo {
class Scores;
}

namespace probe {

/// A sorted line for each written note: part (from 1), onset in quarter notes, sounding pitch.
/// Tied notes count once, grace notes not at all, and repeats are not unfolded.
std::string noteListing(const marlo::Scores& song);

/// A line for each note-on: milliseconds, part (from 1), program, pitch, velocity, duration.
std::string eventListing(const marlo::Scores& song);

}  // namespace probe
