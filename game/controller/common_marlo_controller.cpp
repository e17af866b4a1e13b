/*
 * Changes screens and passes life cycle events to the current layer. It holds that layer weakly,
 * so one that has been destroyed reads as null and is skipped. Each change goes through
 * `replaceScene`, which lets the old layer exit and forgets it before the new scene is shown.
 */
#include "game/controller/common_marlo_controller.h"

#include <cstdint>

#include "core/base/log.h"
#include "game/bridges/analytics_tracker.h"
#include "game/scenes/my_common_layout.h"
#include "platform/engine/engine.h"

void CommonMarloController::replaceScene(std::shared_ptr<engine::Scene> scene) {
  if (MyCommonLayout* layer = getMyLayout()) layer->my_exit();
  currentLayer_.reset();
  engine::director().show(std::move(scene), {.seconds = 0.5, .color = engine::kWhite});
}

void CommonMarloController::showAsCurrent(const std::shared_ptr<MyCommonLayout>& layer) {
  replaceScene(sceneWith(layer));
  // Has to follow `replaceScene`, which would otherwise call `my_exit` on the new layer and then
  // forget it.
  currentLayer_ = layer;
}

void CommonMarloController::logGoogleAnalytics(const std::string& screenName) const {
  AnalyticsTracker tracker;
  MARLO_INFO("set android id " + trackingId_);
  tracker.setTrackerWithTrackingId(trackingId_);
  tracker.sendScreen(screenName);
}

void CommonMarloController::enterBackground() const {
  MyCommonLayout* layer = getMyLayout();
  // The layer's address is logged as a number.
  MARLO_INFO("Try ENTER BACKGROUND IN MarloController Info:" +
             std::to_string(reinterpret_cast<std::uintptr_t>(layer)));
  if (!layer) return;
  MARLO_INFO("ENTER BACKGROUND IN MarloController Info");
  layer->enterBackground();
}

void CommonMarloController::enterForeground() const {
  if (MyCommonLayout* layer = getMyLayout()) layer->enterForeground();
}

void CommonMarloController::close() const { engine::director().quit(); }
