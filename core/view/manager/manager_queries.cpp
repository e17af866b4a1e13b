/*
 * Answers questions about the song's notes and ticks, and plays short previews of pitches or chord
 * diagrams. Without a song the tick queries give 0 or false.
 */
#include <map>

#include "core/base/text.h"
#include "core/chords/diagram.h"
#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {

std::unordered_map<uint32_t, uint32_t> AbstractScoreManager::getAllNotes(unsigned track) {
  return part(track) ? part(track)->getAllNotes() : FirstTickOfPitch{};
}

std::string AbstractScoreManager::getAllNotesString(unsigned track) {
  const FirstTickOfPitch notes = getAllNotes(track);
  std::string members;
  // The copy into an ordered map makes the text come out by rising pitch, as in {"60":0,"64":480}.
  for (const auto& [pitch, tick] : std::map<uint32_t, uint32_t>(notes.begin(), notes.end())) {
    members += (members.empty() ? "\"" : ",\"") + to_string(pitch) + "\":" + to_string(tick);
  }
  return "{" + members + "}";
}

bool AbstractScoreManager::hasTickOn(unsigned tick) const { return scores && scores->hasTickOn(tick); }

unsigned AbstractScoreManager::getNextTick(unsigned tick) const {
  return scores ? scores->getNextTick(tick) : 0;
}

unsigned AbstractScoreManager::getNextTickNear(unsigned tick) const {
  // The comparison guards the dereference: below the last tick there is a higher one to find.
  // Without a song the last tick is 0, so `scores` is not touched. With ticks 0, 480 and 960, tick
  // 100 gives 480 and 960 gives 0.
  return tick < getLastTick() ? *scores->getExpandTicks().upper_bound(tick) : 0;
}

unsigned AbstractScoreManager::getLastTick() const { return scores ? scores->getLastExpandTick() : 0; }

unsigned AbstractScoreManager::getResolution() const { return scores ? scores->getResolution() : 0; }

void AbstractScoreManager::play_notes(const std::vector<uint8_t>& pitches, double ms) {
  player->play_notes(pitches, ms);
}

void AbstractScoreManager::play_diagram(const Diagram& diagram, double ms) {
  play_notes(diagram.getMidiNotes(), ms);
}

void AbstractScoreManager::play_diagram(const std::string& text, double ms) {
  Diagram diagram;
  Diagram::parseDiagram(text, diagram);
  // Ends in play_notes like the other previews, by way of the overload for a parsed diagram.
  play_diagram(diagram, ms);
}

}  // namespace marlo
