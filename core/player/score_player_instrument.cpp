/*
 * Ties the instrument view to the lane game: it follows the shown part, draws it, and turns keys
 * and touches into lane presses. followShownPart fills selectedStaffs_, on which the chord count
 * depends. A press travels from key_press or tapOn through pressLane to the judge, and its verdict
 * changes the scoreboard and is reported to the host. The judge's candidates come from noteWindow,
 * and are renewed on each update of the playing notes and after a hit.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/player/instrument/instrument.h"
#include "core/player/lane_judge.h"
#include "core/player/playhead.h"
#include "core/player/score_player.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

/// The lanes are graded three times as strictly as the scoreboard's own scale.
constexpr double kLaneStrictness = 3;

/// What the keys 1 to 4 of a French keyboard give without shift.
constexpr std::array<int, kLaneCount> kUnshiftedLaneKeys = {'&', 201, '"', '\''};

// Accepts either keyboard form, so both '2' and 201 give lane 1. Other keys give no lane.
std::optional<int> laneOfKey(int key) {
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (key == '1' + lane || key == kUnshiftedLaneKeys[static_cast<size_t>(lane)]) return lane;
  }
  return std::nullopt;
}

LaneSet lanesUnder(const std::vector<TouchPoint>& points, double width) {
  LaneSet lanes;
  for (const TouchPoint& point : points) {
    // Lanes are equally wide: with four lanes on a width of 400, x = 250 gives 2.5 and so lane 2.
    // The range test keeps the index below kLaneCount, and lets no point through to the division
    // when the width is zero.
    if (point.x >= 0 && point.x < width) lanes.set(truncated<size_t>(double{point.x} * kLaneCount / width));
  }
  return lanes;
}

}  // namespace

void ScorePlayer::changeTrack() {
  followShownPart();
  // What was settled or due belonged to the part before.
  judge_->forgetAll();
  // Piano or microphone mode survives a change of track; only the pending chord is dropped.
  reset_mode(true);
  refreshInstrument();
}

void ScorePlayer::followShownPart() {
  // Emptied before the test for a song, so that without one no staff counts as selected.
  selectedStaffs_.clear();
  if (!hasSong()) return;
  for (const auto& staff : host_.shownPart()->getStaffs()) selectedStaffs_.insert(staff.get());
  instrument_->refresh_staffs(*host_.shownPart());
}

bool ScorePlayer::showsLanes() const { return instrument_->kind == InstrumentKind::Rhythm; }

void ScorePlayer::refreshInstrument() {
  if (instrument_->kind != InstrumentKind::None) host_.refreshInstrument(true);
}

NoteWindow ScorePlayer::noteWindow() const {
  const auto coming = playhead_->coming();
  // first() must not be asked for more events than there are, hence the minimum with the size.
  return {scoreTimeMs(), timeLimitMs_, playhead_->playingNotes,
          coming.first(std::min(coming.size(), limits::kMaxEventsInFrame)), instrument_->shownStaffs()};
}

void ScorePlayer::selectGuitar(int neckHeightSetting, bool centreNeck, bool reverseStrings, bool nutOnRight) {
  instrument_->kind = InstrumentKind::Fretboard;
  instrument_->fretboard.style = {neckHeightSetting, centreNeck, reverseStrings, !nutOnRight};
  update_instru_canvas();
}

void ScorePlayer::update_instru_canvas() {
  if (instrument_->kind != InstrumentKind::None) drawInstrument(true);
}

void ScorePlayer::drawInstrument(bool refresh) {
  if (!hasSong()) return;
  followShownPart();
  if (host_.instrumentCanvas) {
    instrument_->drawInstrument(*host_.instrumentCanvas, *host_.shownPart(), host_.scores->getEvents());
  }
  if (refresh && !playing_) refreshInstrument();
}

void ScorePlayer::update_playing_notes(bool redrawInstrument) {
  if (redrawInstrument) drawInstrument(false);
  // Comes before drawNotes, which is handed the judge and should see the current candidates.
  if (hasSong() && showsLanes()) chooseCandidates();
  if (hasSong() && host_.notesCanvas) instrument_->drawNotes(*host_.notesCanvas, noteWindow(), *judge_);
}

void ScorePlayer::rhythm_mode() {
  // Leaves piano and microphone mode, so that leaveToUser no longer holds notes back.
  reset_mode(false);
  host_.countIn = true;
  instrument_->kind = InstrumentKind::Rhythm;
  // Has to follow the choice of kind, since it does nothing for None, and precede the chord count,
  // since drawing refreshes selectedStaffs_.
  update_instru_canvas();
  compute_perfect_score_limit(-1);
}

void ScorePlayer::compute_perfect_score_limit(double seconds) {
  // Zero or a negative value means no limit. Otherwise 2.5 seconds becomes 2500 ms.
  timeLimitMs_ = seconds > 0 ? seconds * 1000 : std::numeric_limits<double>::infinity();
  std::unordered_set<unsigned> chords;
  if (hasSong()) {
    for (const auto& [timeMs, event] : host_.scores->getEvents()) {
      // Stopping here relies on the events being in order of time.
      if (timeMs >= timeLimitMs_) break;
      // Notes that share an expandTick form one chord: notes at 0, 0 and 480 count as two.
      if (event->as<PlayerNoteOn>() && selectedStaffs_.contains(event->staff.get()))
        chords.insert(event->expandTick);
    }
  }
  scoreboard_.setChordCount(static_cast<unsigned>(chords.size()));
}

void ScorePlayer::key_press(int key) {
  if (const auto lane = laneOfKey(key); lane && showsLanes()) pressLane(*lane);
}

void ScorePlayer::key_release(int key) {
  if (const auto lane = laneOfKey(key); lane && showsLanes())
    judge_->heldLanes.reset(static_cast<size_t>(*lane));
}

void ScorePlayer::tapOn(const std::vector<TouchPoint>& points) {
  if (instrument_->kind == InstrumentKind::Piano) {
    tapOnPiano(points);
  } else if (showsLanes()) {
    tapOnLanes(points);
  }
}

void ScorePlayer::tapOnLanes(const std::vector<TouchPoint>& points) {
  const LaneSet lanes = lanesUnder(points, instrument_->canvasWidth());
  if (!playing_) {
    // A lane that stayed held over a pause would make the next tap look like a lifted finger.
    judge_->heldLanes &= lanes;
    return;
  }
  // With lanes 0 and 2 held, a report of lane 0 alone is a lift and presses nothing.
  if (lanes.count() < judge_->heldLanes.count()) {
    // A finger was lifted: those that stay are not judged again.
    judge_->heldLanes = lanes;
    return;
  }
  judge_->heldLanes.reset();
  // An equal or larger count presses every covered lane, including one that was held already:
  // going from lane 0 to lanes 0 and 1 presses both.
  for (int lane = 0; lane < kLaneCount; ++lane) {
    if (lanes.test(static_cast<size_t>(lane))) pressLane(lane);
  }
}

void ScorePlayer::pressLane(int lane) {
  if (!hasSong()) return;
  const LaneJudge::Press press = judge_->press(lane);
  if (press == LaneJudge::Press::Wrong) breakStreak("wrong");
  // Any verdict other than Hit ends here and scores nothing.
  if (press != LaneJudge::Press::Hit) return;

  // Milliseconds become microseconds and are then tripled, so an error of 40 ms is graded as
  // 120,000 and earns "great", not "perfect".
  const ScoreReport report =
      scoreboard_.hit(truncated<unsigned>(judge_->timeErrorMs() * 1000 * kLaneStrictness));
  // Without waiting for the next frame, so that another press in this one cannot score the chord again.
  chooseCandidates();
  host_.gameNoteScore(report);
}

void ScorePlayer::chooseCandidates() {
  if (judge_->chooseCandidates(noteWindow())) breakStreak("miss");
}

void ScorePlayer::breakStreak(const char* judgement) {
  // Must read the streak before it is cleared. Notes already sounding are released here, and
  // velocityOf keeps later ones silent until the next hit.
  if (scoreboard_.streak() > 0) stop_sound_track();
  scoreboard_.breakStreak();
  host_.gameNoteScore(scoreboard_.report(judgement));
}

}  // namespace marlo
