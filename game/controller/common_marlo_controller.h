#pragma once

#include <memory>
#include <string>
#include <utility>

class MyCommonLayout;

namespace engine {
class Scene;
}

/// What any game of the family needs of a controller: changing screens, analytics, and the life cycle.
class CommonMarloController {
 public:
  CommonMarloController(std::string trackingId, std::string secondTrackingId)
      : trackingId_(std::move(trackingId)), secondTrackingId_(std::move(secondTrackingId)) {}

  /// The only way to change screens. It leaves no current layer.
  void replaceScene(std::shared_ptr<engine::Scene> scene);
  /// The screen that hears of server replies and of the background; null when it needs neither.
  MyCommonLayout* getMyLayout() const { return currentLayer_.lock().get(); }

  void logGoogleAnalytics(const std::string& screenName) const;

  void enterBackground() const;
  void enterForeground() const;
  /// Quits the game.
  void close() const;

 protected:
  /// Changes to a screen, which becomes the current layer.
  void showAsCurrent(const std::shared_ptr<MyCommonLayout>& layer);

 private:
  std::string trackingId_;
  std::string secondTrackingId_;
  std::weak_ptr<MyCommonLayout> currentLayer_;
};
