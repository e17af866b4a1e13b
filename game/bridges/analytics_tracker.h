#pragma once

#include <memory>
#include <string>

#include "platform/engine/nodes/node.h"

/// The levels that the Java side tells apart; any other value is taken as `Error`.
enum class AnalyticsLogLevel { None = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

/// One platform's way to the analytics service.
class AnalyticsTrackerImpl {
 public:
  virtual ~AnalyticsTrackerImpl() = default;

  virtual void setTrackUncaughtExceptions(bool track) = 0;
  virtual void setDispatchInterval(int seconds) = 0;
  virtual void setLogLevel(AnalyticsLogLevel level) = 0;
  virtual void setTrackerWithTrackingId(const std::string& id) = 0;
  virtual void setCustomDimension(int index, const std::string& value) = 0;
  virtual void sendScreen(const std::string& screenName) = 0;
  virtual void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                         int value) = 0;
};

/// Reports to the analytics service. An operation that the Java side lacks is logged and skipped.
class AnalyticsTracker : public engine::Node {
 public:
  AnalyticsTracker();

  void setTrackUncaughtExceptions(bool track) { impl_->setTrackUncaughtExceptions(track); }
  void setDispatchInterval(int seconds) { impl_->setDispatchInterval(seconds); }
  void setLogLevel(AnalyticsLogLevel level) { impl_->setLogLevel(level); }
  void setTrackerWithTrackingId(const std::string& id);
  void setCustomDimension(int index, const std::string& value) { impl_->setCustomDimension(index, value); }
  void sendScreen(const std::string& screenName);
  void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                 int value) {
    impl_->sendEvent(category, action, label, value);
  }

 private:
  std::shared_ptr<AnalyticsTrackerImpl> impl_;
};
