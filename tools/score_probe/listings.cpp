/*
 * Turns a score into tab-separated text in two independent ways. One listing walks the staves and
 * gives the notes as written, sorted within each part; the other filters the playback events and
 * keeps their order. Neither changes the score, and both count parts from 1.
 */
#include "tools/score_probe/listings.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

#include "core/elements/chord.h"
#include "core/elements/note.h"
#include "core/score/scores.h"
#include "core/score/staff.h"

namespace probe {
namespace {

using TickAndPitch = std::pair<uint32_t, int>;

void collectNotes(const marlo::Staff& staff, std::vector<TickAndPitch>& notes) {
  for (const auto& [tick, entry] : staff.getByTicks()) {
    for (const marlo::Drawable* element : entry.getDrawables()) {
      const auto* chord = element->as<marlo::Chord>();
      // Drawables that are not chords give null here and are passed over.
      if (!chord || chord->grace) continue;
      for (const auto& note : chord->getNotes()) {
        if (note->getTiePrevious()) continue;
        // The sum is formed in 64 bits and then narrowed to a signed byte, so a transposition of
        // -12 with a capo of 2 adds -10.
        notes.emplace_back(
            tick, note->getValue() + static_cast<int8_t>(int64_t{staff.getTranspo()} + staff.getCapo()));
      }
    }
  }
}

}  // namespace

std::string noteListing(const marlo::Scores& song) {
  std::ostringstream lines;
  lines << std::fixed << std::setprecision(4);
  for (size_t track = 0; track < song.parts.size(); ++track) {
    std::vector<TickAndPitch> notes;
    for (const auto& staff : song.parts[track]->getStaffs()) collectNotes(*staff, notes);
    // Staves are collected one after another, so sorting merges them by tick, then by pitch; equal
    // notes from two staves both stay.
    std::sort(notes.begin(), notes.end());
    for (const auto& [tick, pitch] : notes) {
      // The resolution counts ticks per whole note: at 960, tick 240 gives 1.0000. The 4.0 also
      // keeps the division from dropping fractions.
      lines << track + 1 << '\t' << 4.0 * tick / song.getResolution() << '\t' << pitch << '\n';
    }
  }
  return lines.str();
}

std::string eventListing(const marlo::Scores& song) {
  std::ostringstream lines;
  lines << std::fixed << std::setprecision(3);
  for (const auto& [time, event] : song.getEvents()) {
    const auto* on = event->as<marlo::PlayerNoteOn>();
    if (!on) continue;
    lines << time << '\t' << on->track + 1 << '\t' << on->part->getProgram() << '\t'
          << on->note->getValue() + on->transposition << '\t' << int{on->velocity} << '\t' << on->duration
          << '\n';
  }
  return lines.str();
}

}  // namespace probe
