#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/songs/song_builder.h"

namespace test {

using Ticks = std::vector<uint32_t>;

/// The tick of every `Element` of the staff.
template <typename Element>
Ticks ticksOf(const marlo::Staff& staff) {
  Ticks ticks;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    entry.template forEach<Element>([&, at = tick](const Element&) { ticks.push_back(at); });
  }
  return ticks;
}

/// The MIDI numbers of each chord of the staff, in order.
inline std::vector<std::vector<int>> chordsOf(const marlo::Staff& staff) {
  std::vector<std::vector<int>> chords;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    entry.forEach<marlo::Chord>([&](const marlo::Chord& chord) {
      chords.emplace_back();
      for (const auto& note : chord.getNotes()) chords.back().push_back(note->getValue());
    });
  }
  return chords;
}

/// The event lines that hold `word`.
inline std::vector<std::string> eventLines(const marlo::Scores& song, std::string_view word) {
  std::vector<std::string> lines = eventLines(song);
  std::erase_if(lines, [&](const std::string& line) { return line.find(word) == std::string::npos; });
  return lines;
}

/// The MIDI numbers in the order they are struck.
inline std::vector<int> struckNotes(const marlo::Scores& song) {
  std::vector<int> notes;
  for (const auto& [time, event] : song.getEvents()) {
    if (event->as<marlo::PlayerNoteOn>()) notes.push_back(event->note->getValue());
  }
  return notes;
}

}  // namespace test
