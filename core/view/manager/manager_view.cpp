#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {

void AbstractScoreManager::replaceView(std::shared_ptr<Score> shown) { shown_ = std::move(shown); }
Score* AbstractScoreManager::shownPart() const { return shown_.get(); }

void AbstractScoreManager::selectTrack(unsigned track) {
  if (!part(track)) return;
  replaceView(part(track));
  player->changeTrack();
}

void AbstractScoreManager::back() { player->back(true); }

// These act on the laid-out view, which the manager does not build yet.
void AbstractScoreManager::beforeDraw() {}
void AbstractScoreManager::drawScore() {}
void AbstractScoreManager::clearHighlight() {}
void AbstractScoreManager::clearHighlightSelection() { selection = {}; }
void AbstractScoreManager::clearColors() {}
void AbstractScoreManager::markTick(unsigned, CANVAS_COLOR, int) {}
void AbstractScoreManager::drawConcept(const std::string&) {}
std::string AbstractScoreManager::getAllConcepts() { return conceptNames_; }

}  // namespace marlo
