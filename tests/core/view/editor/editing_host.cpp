/*
 * Turns musical places into points of the view, feeds clicks and keys to the host, and writes the
 * score back as short text that tests can compare. A point from beatAt or stringAt is read from
 * the current layout and goes to click, so ask for it again once the score may have been laid out
 * anew.
 */
#include "tests/core/view/editor/editing_host.h"

#include <algorithm>
#include <stdexcept>

#include "core/elements/chord.h"
#include "core/score/scores.h"

namespace test {

using namespace marlo;

namespace {

std::string pitchesOf(const Beat& beat) {
  const Chord* chord = beat.as<Chord>();
  if (!chord) return "r";
  std::vector<int> pitches;
  for (const auto& note : chord->getNotes()) pitches.push_back(note->getValue());
  // Makes the text independent of the order of the notes: <e' c'> and <c' e'> both give "60+64".
  std::sort(pitches.begin(), pitches.end());
  std::string text;
  for (const int pitch : pitches) text += (text.empty() ? "" : "+") + std::to_string(pitch);
  return text;
}

}  // namespace

EditingHost::EditingHost(const std::vector<Track>& tracks) : RecordingManager(tracks) {
  if (tracks.empty()) setNewScoreGui();
  selectTrack(0);
  editMode();
}

Point EditingHost::beatAt(double place, uint32_t voice) const {
  const uint32_t tick = toTick(place, getResolution());
  Line& line = *scoreView->getLineOfTick(tick);
  constexpr int kAboveTarget = 1;  // The point of a target lies a little below the middle of its head.
  for (const auto& target : line.getSelectables()) {
    // Only the tick where a beat starts matches. A place inside a longer beat finds no target and
    // ends in the exception.
    if (target->tick == tick && target->voice == voice)
      return {static_cast<int>(target->x), static_cast<int>(target->y) + line.yOffset - kAboveTarget};
  }
  throw std::out_of_range("no beat at " + std::to_string(place));
}

Point EditingHost::stringAt(double place, int string, size_t staff) const {
  const uint32_t tick = toTick(place, getResolution());
  const Line& line = *scoreView->getLineOfTick(tick);
  return {static_cast<int>(scoreView->getDimensions(tick)->lineX),
          line.getStaffLines().at(staff)->getYOfStringForTabs(string) + line.yOffset};
}

void EditingHost::click(Point point) {
  selectOnScoreMouse(point.x, point.y);
  selectOnScoreMousePress(point.x, point.y);
  selectOnScoreMouseRelease(point.x, point.y);
}

void EditingHost::type(const std::string& keys) {
  for (const char key : keys) keyPress(key == '\n' ? kKeyReturn : static_cast<Key>(key));
}

std::string EditingHost::outline(unsigned track, uint32_t voice) const {
  std::string text;
  uint32_t end = 0;
  for (const auto& [tick, entry] : scores->parts.at(track)->getStaffs().at(0)->getByTicks()) {
    if (entry.isEndMeasure()) {
      // A gap is written before the bar line, and end then moves up to the bar so that the next
      // beat does not report it again. The maximum matters for a beat that crosses the bar: a half
      // note at 0.75 keeps its end at 1.25.
      text += end < tick ? " _ |" : " |";
      end = std::max(end, tick);
    }
    entry.forEach<Beat>([&, start = tick](const Beat& beat) {
      if (beat.voice != voice) return;
      text += (end < start ? " _ " : " ") + pitchesOf(beat) + ":" + beat.getDuration().lily(true);
      end = start + toTick(beat.getTicks(), getResolution());
    });
  }
  // Drops the space that begins the first piece. The staff must yield at least one beat or bar
  // line, as substr(1) throws on an empty string.
  return text.substr(1);
}

std::string EditingHost::text() const {
  std::string all;
  for (const auto& part : scores->parts) all += part->lily(true, true);
  return all;
}

}  // namespace test
