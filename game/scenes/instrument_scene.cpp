/*
 * Runs a play from loading the notation to the end of the song. openWithId fetches the notation,
 * load converts it, and play starts the player, which onFrame then moves on by the time of each
 * frame. Touches go to the score manager as the full set of held fingers, and judgements come back
 * through gameNoteScore, which updates the result and the labels. The score manager is the shared
 * state: stop gives it up for good, and the other steps check for that before they use it.
 */
#include "game/scenes/instrument_scene.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/io/import_entry.h"
#include "game/canvas/canvas.h"
#include "game/catalogue/song_book.h"
#include "game/controller/marlo_controller.h"
#include "game/controller/score_protocol.h"
#include "game/scenes/score_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/nodes/actions.h"

namespace {

constexpr size_t kMaxPopups = 6;
constexpr double kPopupSeconds = 0.5;
/// Lets the last note of an excerpt ring.
constexpr double kSecondsAfterExcerpt = 1;

}  // namespace

InstrumentScene::InstrumentScene() : scoreManager_(std::make_shared<marlo::ScoreManager>()) {}

// The score manager holds a plain pointer to this scene, which stop clears.
InstrumentScene::~InstrumentScene() { stop(); }

const Song& InstrumentScene::song() const { return SongBook::instance()->getSong(result_.songIndex); }

bool InstrumentScene::hasSong() const { return scoreManager_ && scoreManager_->scores; }

void InstrumentScene::initInstrumentScene(int songIndex) {
  // song() looks up this index, so it has to be set before anything asks for the song.
  result_.songIndex = songIndex;
  scoreManager_->listeningScene = this;
  addBackGroundRhythm();
  addLanes();
  addButtonBack();

  const double y = height() * 0.73;
  scoreLabel_ = &addLabel("Score: 0", 100, middleX(), y, 1);
  streakLabel_ = &addLabel("Streak: 0", 100, middleX(), y - 90, 1);
  multiplierLabel_ = &addLabel("x1", 100, middleX(), y - 180, 1);

  listenToFrames([this](float seconds) { onFrame(seconds); });
  listenToTouches([this](engine::TouchPhase phase, const std::vector<engine::Touch>& touches) {
    if (phase == engine::TouchPhase::Began) onTouchBegan(touches);
    if (phase == engine::TouchPhase::Ended) onTouchEnded(touches);
    // A cancelled touch is dropped without a call to processTouch, so it is not passed on as a
    // release.
    if (phase == engine::TouchPhase::Cancelled) forgetTouches(touches);
  });
}

void InstrumentScene::addLanes() {
  const auto addCanvas = [this] {
    auto canvas =
        std::make_shared<marlo::Canvas>(static_cast<uint32_t>(width()), static_cast<uint32_t>(height()), "");
    addChild(canvas->drawNode());
    return canvas;
  };
  const auto lanes = addCanvas();
  const auto notes = addCanvas();
  scoreManager_->setupInstrumentCanvas(lanes, notes);
}

void InstrumentScene::openWithId(const std::string& scoreId, int track) {
  // Set before loading, because an asset is played within this very call.
  track_ = track;
  const std::string asset = "marlorhythm/sheets/" + scoreId;
  if (engine::files().hasAsset(asset)) {
    load(engine::files().readAsset(asset).value_or(""));
    return;
  }
  engine::http().sendNow(notationRequest(scoreId),
                         [this, alive = weak_from_this()](const engine::HttpResponse& reply) {
                           // The reply may come after the screen is gone, so `this` is touched
                           // only while the weak pointer still has an owner.
                           if (!alive.expired()) response(reply);
                         });
}

void InstrumentScene::response(const engine::HttpResponse& reply) {
  if (isSuccess(reply)) load(reply.body);
}

void InstrumentScene::load(const std::string& notation) {
  // A reply can also arrive after stop, when there is nothing left to load into.
  if (!scoreManager_) return;
  try {
    marlo::convertFromString(*scoreManager_, notation, "json");
    play();
  } catch (const std::exception& error) {
    MARLO_WARNING("cannot play \"" + song().title + "\": " + error.what());
    // Has to come before the new listener is set, as stop clears the frame listener.
    stop();
    // Not at once: the controller may still be about to show this very screen.
    listenToFrames([this](float) { back(); });
  }
}

void InstrumentScene::play() {
  const auto manager = scoreManager_;
  // A track of 0 or -1 leaves the manager's own selection as it is.
  if (track_ >= 1) manager->selectTrack(static_cast<unsigned>(track_));
  manager->rhythmMode();
  // Checked before the synth starts. The exception is caught in load, which stops the scene and
  // leads back.
  if (manager->player->scoreboard().chordCount() == 0) throw MarloException("it has no note to tap");
  manager->player->synth->initMidiSynth();
  manager->play();
  if (song().excerptSeconds > 0) manager->player->compute_perfect_score_limit(song().excerptSeconds);
}

void InstrumentScene::stop() {
  listenToFrames({});
  // Emptying the member first makes a second call harmless, such as the destructor's after the
  // song has ended. The local share keeps the manager alive to the end of this function.
  const auto manager = std::exchange(scoreManager_, nullptr);
  if (!manager) return;
  manager->player->synth->stopMidiSynth();
  // Cleared before manager->stop(), so that the manager can no longer reach this scene through it.
  manager->listeningScene = nullptr;
  manager->stop();
}

void InstrumentScene::playerStopCallback() {
  stop();
  MarloController::instance()->openRhythmFirstScene();
}

void InstrumentScene::enterBackground() {
  MARLO_INFO("ENTER BACKGROUND IN INSTRUMENT SCENE Info");
  if (!scoreManager_) return;
  MARLO_INFO("STOPPING ALL SOUND !!! Info");
  // The manager is kept, so the play itself is not ended here.
  scoreManager_->player->stop_sound();
}

void InstrumentScene::onFrame(float seconds) {
  // The song may end within the step: this share keeps the player alive until the step has returned.
  const auto manager = scoreManager_;
  if (!manager || !manager->player->playing()) return;
  marlo::ScorePlayer& player = *manager->player;
  const double excerptSeconds = song().excerptSeconds;
  // An excerpt of 30 seconds ends when the score time reaches 31000 ms. A length of 0 plays the
  // song to its end.
  if (excerptSeconds > 0 && player.scoreTimeMs() >= (excerptSeconds + kSecondsAfterExcerpt) * 1000) {
    playerStopCallback();
    return;
  }
  showProgress(player.getPercProgress());
  // frameStep takes no argument, so the length of the step has to be set first: 0.016 seconds
  // become 16 ms.
  player.frameTimeMs = seconds * 1000.0;
  player.frameStep();
}

void InstrumentScene::showProgress(float share) {
  // Created on the first frame that plays, so nothing shows while the notation is still loading.
  if (!progressSprite_) progressSprite_ = &addImg("marlorhythm/sous-marin/sous-marin.png", 0, 0, 1, 0);
  progressSprite_->setPosition({share * width(), height() * 0.85});
}

void InstrumentScene::gameNoteScore(const marlo::ScoreReport& report) {
  result_.stars = report.stars;
  result_.longestStreak = report.bestStreak;
  result_.score = marlo::truncated(report.score);
  // Multiplied before it is divided, so that exactly 29 % does not come out as 28.99...
  if (report.maxScore > 0)
    result_.percent = std::min(1.0, std::trunc(report.score * 100 / report.maxScore) / 100);

  // "inc" updates the numbers below without a pop-up. "wrong" and "miss" pop up but do not
  // vibrate.
  if (report.judgement != "inc") {
    popUp(report.judgement);
    if (report.judgement != "wrong" && report.judgement != "miss") touch_vibrate();
  }
  scoreLabel_->setText("Score: " + std::to_string(result_.score));
  streakLabel_->setText("Streak: " + std::to_string(report.streak));
  multiplierLabel_->setText("x" + std::to_string(report.multiplier));
}

void InstrumentScene::popUp(const std::string& judgement) {
  const engine::Point start{static_cast<int>(middleX()), static_cast<int>(height() * 0.5)};
  auto& label = add<engine::Label>(start, 1, judgement, font(150));
  label.run(engine::glide(start + engine::Point{0, 200}, kPopupSeconds));
  label.run(engine::fadeAway(kPopupSeconds));
  // The seventh pop-up takes out the first, so fast tapping cannot pile up labels.
  if (popups_.size() == kMaxPopups) {
    popups_.front()->removeFromParent();
    popups_.pop_front();
  }
  popups_.push_back(&label);
}

void InstrumentScene::onTouchBegan(const std::vector<engine::Touch>& touches) {
  heldTouches_.insert(heldTouches_.end(), touches.begin(), touches.end());
  processTouch();
}

void InstrumentScene::onTouchEnded(const std::vector<engine::Touch>& touches) {
  forgetTouches(touches);
  processTouch();
}

void InstrumentScene::forgetTouches(const std::vector<engine::Touch>& touches) {
  for (const engine::Touch& gone : touches) {
    // Compared by id and not by position, since a finger may have moved since it began.
    std::erase_if(heldTouches_, [&gone](const engine::Touch& held) { return held.id == gone.id; });
  }
}

void InstrumentScene::processTouch() {
  if (!scoreManager_) return;
  // The canvas counts y downward.
  const auto canvasHeight = static_cast<float>(scoreManager_->instrumentCanvas->getHeight());
  std::vector<marlo::TouchPoint> points;
  for (const engine::Touch& touch : heldTouches_)
    points.push_back({touch.position.x, canvasHeight - touch.position.y});
  // Passes on every finger still held, not just the one that changed. After the last release the
  // list is empty.
  scoreManager_->tapOnInstrumentView(points);
}
