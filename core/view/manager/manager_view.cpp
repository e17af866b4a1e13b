/*
 * Puts parts of the loaded song on view and redraws them. Choosing tracks builds a new ScoreGui,
 * which is drawn and then announced to the player. Drawing starts with beforeDraw, which tunes the
 * staves and lays the part out in lines; only then do the lines paint themselves. Marks,
 * highlights and concepts go onto the lines that the last layout left. scoreView may be null, and
 * the methods that reach into it test for that.
 */
#include <numeric>
#include <set>
#include <utility>

#include "core/base/log_repeats.h"
#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"
#include "core/view/score_gui.h"

namespace marlo {

void AbstractScoreManager::replaceView(std::shared_ptr<Score> shown) {
  scoreView = shown ? std::make_shared<ScoreGui>(std::move(shown)) : nullptr;
}

Score* AbstractScoreManager::shownPart() const { return scoreView ? scoreView->score.get() : nullptr; }

void AbstractScoreManager::setScoreGui(std::shared_ptr<ScoreGui> view) {
  // The player may look into the part shown before until it has changed track.
  const std::shared_ptr<ScoreGui> before = std::exchange(scoreView, std::move(view));
  // Draws first, so that the new view has its lines before the player is told of the change.
  if (scoreView) drawScore();
  player->changeTrack();
}

// Shows the song's own part, not a clone. showEditedSong relies on this to tell a single track
// from a merged view.
void AbstractScoreManager::selectTrack(unsigned track) {
  if (part(track)) showTracks(std::make_shared<ScoreGui>(part(track)));
}

void AbstractScoreManager::selectAllTracks() {
  std::vector<unsigned> tracks(scores ? scores->parts.size() : 0);
  // Three parts give tracks 0, 1 and 2. Without a song the list stays empty, mergedView answers
  // null and the present view is kept.
  std::iota(tracks.begin(), tracks.end(), 0);
  if (auto view = mergedView(tracks)) showTracks(std::move(view));
}

void AbstractScoreManager::selectTracks(const std::vector<unsigned>& tracks) {
  auto view = mergedView(tracks);
  if (!view) return;
  // The marks must be copied before showTracks draws, because drawLine paints them again from this
  // map.
  if (scoreView) view->markedTicks = scoreView->markedTicks;
  showTracks(std::move(view));
}

std::shared_ptr<ScoreGui> AbstractScoreManager::mergedView(const std::vector<unsigned>& tracks) const {
  std::shared_ptr<ScoreGui> view;
  for (const unsigned track : tracks) {
    if (!part(track)) continue;
    if (view) {
      view->merge(part(track));
    } else {
      // The first part found is cloned, so that the other staves are merged into the clone and not
      // into the song's own part. Tracks 2, 5 and 7 with no part 5 give a clone of 2 merged with
      // 7.
      view = std::make_shared<ScoreGui>(part(track)->lightclone());
    }
  }
  return view;
}

std::vector<unsigned> AbstractScoreManager::shownTracks() const {
  std::vector<unsigned> tracks;
  if (!shownPart()) return tracks;
  for (const auto& staff : shownPart()->getStaffs()) {
    for (unsigned track = 0; part(track); ++track) {
      const auto& staves = part(track)->getStaffs();
      // Tracks are recognised by the identity of their first staff, so a part with two staves is
      // listed once. The result follows the order of the shown staves, not that of the track
      // numbers.
      if (!staves.empty() && staves.front() == staff) tracks.push_back(track);
    }
  }
  return tracks;
}

void AbstractScoreManager::showEditedSong(std::shared_ptr<Scores> song) {
  if (!song || !scores) return;
  // Read while `scores` is still the old song, since the staves on view are compared by address
  // with those of its parts.
  const std::vector<unsigned> tracks = shownTracks();
  const unsigned first = tracks.empty() ? 0 : tracks.front();
  // A merged view holds a clone, so its part differs from the song's own even when only one track
  // was merged.
  const bool merged = !tracks.empty() && shownPart() != part(first).get();
  if (song->getResolution() != scores->getResolution()) selection = {};  // Its ticks are others now.
  {
    // Lives until the end of the block, so it spans the whole swap and is gone before the new song
    // is drawn.
    const ScorePlayer::SongChange change(*player);
    replaceView(nullptr);
    scores = std::move(song);
    // If the new song has no part at `first`, the view holds a null score; init then does nothing
    // and shownPart answers null.
    scoreView = merged ? mergedView(tracks) : std::make_shared<ScoreGui>(part(first));
    if (scoreView) scoreView->init(false);
  }
  if (shownPart()) shownPart()->debug();
  drawScore();
}

// The view must not be null. The clock is held while setScoreGui runs, which covers both the
// drawing and the player's change of track.
void AbstractScoreManager::showTracks(std::shared_ptr<ScoreGui> view) {
  view->init(false);
  player->holdClock = true;
  setScoreGui(std::move(view));
  player->holdClock = false;
}

void AbstractScoreManager::beforeDraw() {
  selectionHighlight = {};
  smoothPosition = {};
  // Goes through the whole song, not just the shown part, and leaves percussion untuned. It comes
  // before prepareDrawing, which reads the tuning of the staves.
  for (unsigned track = 0; part(track); ++track) {
    if (part(track)->isPercussion()) continue;
    for (const auto& staff : part(track)->getStaffs()) {
      staff->tunePitch(options->transposition);
      staff->changeTuningCapo(options->tuning, options->capo);
    }
  }
  if (!scoreView) return;
  layoutHeight = scoreView->prepareDrawing(options);
  createScoreCtx();
}

void AbstractScoreManager::drawScore() {
  const LogRepeats repeats;
  beforeDraw();
  if (scoreView) scoreView->drawLines(nullptr, nullptr, nullptr);
}

void AbstractScoreManager::back() {
  if (scoreView) scoreView->clearMarkTicks();
  player->back(true);
}

void AbstractScoreManager::clearHighlight() {
  if (scoreView) scoreView->clearHighlight();
}

void AbstractScoreManager::clearHighlightSelection() {
  selectionHighlight = {};
  selection = {};
  if (scoreView) scoreView->clearHighlight();
}

void AbstractScoreManager::clearColors() {
  if (!scoreView) return;
  // Without this the next redraw would bring the colours back from markedTicks.
  scoreView->clearMarkTicks();
  scoreView->clearColors();
}

// The tick is one of the unfolded timeline. Before there are lines the mark is dropped, not kept
// for a later drawing.
void AbstractScoreManager::markTick(unsigned tick, CANVAS_COLOR color, int /*mark*/) {
  if (scoreView && !scoreView->getLines().empty()) scoreView->markTick(tick, color);
}

void AbstractScoreManager::drawConcept(const std::string& name) {
  // Runs even for an empty name, which therefore just takes the colours away.
  clearColors();
  if (!scoreView || name.empty()) return;
  for (const auto& line : scoreView->getLines()) line->drawConcept(name);
}

std::string AbstractScoreManager::getAllConcepts() {
  if (!scoreView || !conceptNames_.empty()) return conceptNames_;
  // The set sorts the names and drops doubles: "b", "a", "b" become "a, b".
  std::set<std::string> names;
  for (const auto& line : scoreView->getLines()) {
    line->sortConcepts();
    for (const auto& found : line->getConcepts()) names.insert(found->name);
  }
  for (const std::string& name : names) conceptNames_ += (conceptNames_.empty() ? "" : ", ") + name;
  return conceptNames_;
}

}  // namespace marlo
