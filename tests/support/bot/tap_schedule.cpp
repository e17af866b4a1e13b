/*
 * Turns the notes of the shown part into a list of taps, and lanes into finger positions. The bot
 * asks isDue() on each frame whether to tap now.
 */
#include "tests/support/bot/tap_schedule.h"

#include <algorithm>
#include <map>

#include "core/player/lane_judge.h"
#include "core/score/scores.h"

namespace test {
namespace {

/// Within the window of "perfect".
constexpr double kEarliestMs = 30;

}  // namespace

// Taps on the frame nearest the chord, but at most 30 ms early: steps of 16 ms allow 8. A chord
// that would end by the next frame is tapped at once.
bool Tap::isDue(double nowMs, double stepMs) const {
  return timeMs - nowMs < std::min(stepMs / 2, kEarliestMs) || endMs <= nowMs + stepMs;
}

std::vector<Tap> tapSchedule(marlo::ScorePlayer& player) {
  const marlo::PlayerHost& host = player.host();
  const auto& staves = host.shownPart()->getStaffs();
  std::vector<Tap> taps;
  std::map<unsigned, size_t> tapOfChord;
  for (const auto& [timeMs, event] : host.scores->getEvents()) {
    if (timeMs >= player.timeLimitMs()) break;
    const auto* note = event->as<marlo::PlayerNoteOn>();
    if (!note || std::find(staves.begin(), staves.end(), note->staff) == staves.end()) continue;

    const auto [entry, isNew] = tapOfChord.try_emplace(note->expandTick, taps.size());
    if (isNew) taps.push_back({timeMs, timeMs + note->duration, {}});
    Tap& tap = taps[entry->second];
    // Notes of the same chord tick that sound at another time are left out, and so is a third
    // lane.
    if (tap.timeMs != timeMs || tap.lanes.size() == 2) continue;
    tap.lanes.push_back(marlo::laneOf(*note));
    tap.endMs = std::min(tap.endMs, timeMs + note->duration);
  }
  // Two notes in one lane need only one finger.
  for (Tap& tap : taps) tap.lanes.erase(std::unique(tap.lanes.begin(), tap.lanes.end()), tap.lanes.end());
  return taps;
}

std::vector<marlo::TouchPoint> fingersOn(const std::vector<int>& lanes, double width) {
  std::vector<marlo::TouchPoint> fingers;
  // Lane 1 of four in a width of 400 gives 150.
  for (int lane : lanes) fingers.push_back({static_cast<float>((lane + 0.5) * width / marlo::kLaneCount), 0});
  return fingers;
}

}  // namespace test
