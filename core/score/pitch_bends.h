#pragma once

#include "core/score/event_sink.h"

namespace marlo {

/// Whether the note is bent, or slides.
bool changesPitch(const Note& note);

/// Plays the bend, slide and vibrato of the source's note as a pitch bend every 10 ms, and centres the
/// pitch again at its end. `start` and `duration` are in milliseconds.
void addPitchBends(EventSink& sink, const EventSource& source, double start, double duration, bool vibrato);

}  // namespace marlo
