#include "platform/engine/director.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/graphics/painter.h"

namespace engine {
namespace {

// A slow frame, such as the one that loads a scene's pictures, must not swallow the fade.
constexpr double kLongestFadeStep = 0.1;

}  // namespace

Size Director::visibleSize() const {
  if (!screen_) return designSize_;
  return {std::round(designSize_.height * screen_->width / screen_->height), designSize_.height};
}

void Director::show(std::shared_ptr<Scene> scene, Fade fade) {
  fade_ = fade;
  if (!scene_ && fade.seconds > 0) veil_ = 1;
  // A scene that is overtaken before it was shown may be the very one that is asking.
  if (next_) overtaken_.push_back(std::move(next_));
  next_ = std::move(scene);
}

void Director::advance(float seconds) {
  overtaken_.clear();
  advanceFade(seconds);
  if (!scene_) return;
  // The list keeps every node alive until the frame's callbacks have returned.
  for (const auto& node : scene_->subtree()) {
    node->advance(seconds, [&] { return !next_ && node->isWithin(*scene_); });
  }
}

void Director::advanceFade(float seconds) {
  const bool instant = fade_.seconds <= 0;
  const double step = instant ? 1 : std::min<double>(seconds, kLongestFadeStep) / (fade_.seconds / 2);
  veil_ = std::clamp(next_ ? veil_ + step : veil_ - step, 0.0, 1.0);
  if (!next_ || veil_ < 1) return;
  if (instant) veil_ = 0;
  scene_ = std::exchange(next_, nullptr);
}

void Director::draw(Painter& painter) const {
  if (scene_) scene_->draw(painter, {});
  painter.fillScreen(fade_.color.faded(static_cast<float>(veil_)));
}

void Director::clear() {
  overtaken_.clear();
  next_.reset();
  scene_.reset();
}

}  // namespace engine
