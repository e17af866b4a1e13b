/*
 * Sends a song's score and asks for its high scores over HTTP. Each request carries a callback
 * that remembers the song key, and a reply reaches the screen only if the current layer is then a
 * high scores screen for that same song. The callbacks hold a bare pointer to the controller, so
 * it has to be alive when they run.
 */
#include "core/base/log.h"
#include "core/base/names.h"
#include "game/catalogue/stored_keys.h"
#include "game/controller/marlo_controller.h"
#include "game/controller/score_protocol.h"
#include "game/scenes/high_scores_scene.h"
#include "platform/engine/engine.h"

bool MarloController::sendScore(const std::string& songKey, int score) {
  const std::string playerName = engine::settings().getString(stored::kPlayerName);
  // The best stays unsent, and goes up under the first name that the player confirms.
  if (!marlo::namesSomebody(playerName)) return false;
  const engine::HttpRequest request = uploadRequest(songKey, score, getDeviceId(), playerName);
  MARLO_INFO(request.body);
  engine::http().enqueue(request, [this, songKey, score](const engine::HttpResponse& response) {
    onHttpSendScore(songKey, score, response);
  });
  // Says only that the request was queued. Its outcome is known in `onHttpSendScore`.
  return true;
}

void MarloController::loadHighScore(const std::string& songKey) {
  const engine::HttpRequest request = highScoresRequest(songKey, getDeviceId());
  MARLO_INFO("LOAD HIGHSCORE URL: " + request.url);
  engine::http().enqueue(request, [this, songKey](const engine::HttpResponse& response) {
    onHttpLoadHighScore(songKey, response);
  });
}

// If 500 was sent and the screen shows a best of 700 when the reply comes, the reply is dropped.
void MarloController::onHttpSendScore(const std::string& songKey, int score,
                                      const engine::HttpResponse& response) const {
  HighScoresScene* screen = highScoresOf(songKey);
  // The receipt for an older best says nothing about the one that has beaten it.
  if (isSuccess(response) && screen && screen->bestScore() == score) screen->onSendHightScore();
}

void MarloController::onHttpLoadHighScore(const std::string& songKey,
                                          const engine::HttpResponse& response) const {
  HighScoresScene* screen = highScoresOf(songKey);
  // A failed or empty reply leaves the screen as it is.
  if (isSuccess(response) && screen && !response.body.empty()) screen->printHightScore(response.body);
}

HighScoresScene* MarloController::highScoresOf(const std::string& songKey) const {
  // The cast gives null both for another kind of screen and for no current layer, so one test
  // covers the two.
  auto* screen = dynamic_cast<HighScoresScene*>(getMyLayout());
  return screen && screen->songKey() == songKey ? screen : nullptr;
}
