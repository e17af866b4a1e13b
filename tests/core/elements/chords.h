/*
 * Short builders for chords, notes and directions, so that a case can state its music in one line.
 */
#pragma once

#include <initializer_list>
#include <memory>

#include "core/elements/chord.h"
#include "core/elements/direction.h"

namespace marlo {

/// A chord of MIDI numbers, spelled with sharps.
inline std::unique_ptr<Chord> chordOf(std::initializer_list<int> values, uint16_t base = 4,
                                      uint8_t dots = 0) {
  auto chord = std::make_unique<Chord>(NoteDuration(base, dots));
  for (const int value : values) chord->addNote(std::make_unique<Note>(chord.get())).loadFromMidi(value);
  return chord;
}

// Hands out a changeable note even from a const chord; an index past the end throws.
inline Note& noteOf(const Chord& chord, size_t index = 0) { return *chord.getNotes().at(index); }

inline void attach(Beat& beat, DirectionType type, std::string_view name, bool flag = true) {
  beat.addDrawable(std::make_unique<Direction>(type, flag, name));
}

}  // namespace marlo
