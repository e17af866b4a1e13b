/*
 * Forwards analytics calls to static methods of a Java class. The tracker hands each operation to
 * its Android implementation, which names the Java method, describes its parameters in a JNI
 * signature and passes the arguments to one shared helper. A call that the helper cannot make is
 * logged and dropped, so callers get no sign of it.
 */
#include "game/bridges/analytics_tracker.h"

#include <vector>

#include "game/bridges/java_classes.h"
#include "platform/java/runtime.h"
#include "platform/log/log.h"

namespace {

constexpr const char* kLogTag = "GoogleAnalyticsJni";

/// The Java side counts from its most talkative level, 0, to errors only, 3.
int javaLogLevel(AnalyticsLogLevel level) {
  // The scale is turned round by subtracting from 4: Verbose gives 0, Info 1, Warning 2 and Error
  // 3. None lies outside the known range, so it gives 3 as well.
  const bool known = level >= AnalyticsLogLevel::Warning && level <= AnalyticsLogLevel::Verbose;
  return static_cast<int>(AnalyticsLogLevel::Verbose) -
         static_cast<int>(known ? level : AnalyticsLogLevel::Error);
}

void call(const std::string& name, const char* signature, const std::vector<java::Argument>& arguments,
          const std::string& logPrefix = "") {
  // The signature is part of how JNI finds a method, so it has to change together with the Java
  // declaration.
  if (java::callStatic({java_classes::kAnalytics, name, signature}, arguments)) return;
  logging::debug(kLogTag, logPrefix + "Failed to find static method of " + name);
}

class AnalyticsTrackerAndroid : public AnalyticsTrackerImpl {
 public:
  void setTrackUncaughtExceptions(bool track) override {
    logging::debug(kLogTag, "marlo OK");
    call("setTrackUncaughtExceptions", "(Z)V", {track}, "marlo ");
  }

  void setDispatchInterval(int seconds) override { call("setDispatchInterval", "(I)V", {seconds}); }

  void setLogLevel(AnalyticsLogLevel level) override { call("setLogLevel", "(I)V", {javaLogLevel(level)}); }

  void setTrackerWithTrackingId(const std::string& id) override {
    call("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id}, "marlo ");
  }

  void setCustomDimension(int index, const std::string& value) override {
    // The signature lists an int and then a String, and the arguments must keep that order.
    call("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
  }

  void sendScreen(const std::string& screenName) override {
    logging::debug("", "marlo sendScreen0");
    call("sendScreen", "(Ljava/lang/String;)V", {screenName}, "marlo ");
  }

  void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                 int value) override {
    call("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {category, action, label, value});
  }
};

}  // namespace

// The implementation is created here and not replaced later in this class, so the forwarding
// methods use it without a null check.
AnalyticsTracker::AnalyticsTracker() : impl_(std::make_shared<AnalyticsTrackerAndroid>()) {}

void AnalyticsTracker::setTrackerWithTrackingId(const std::string& id) {
  logging::debug("", "marlo setTracking");
  impl_->setTrackerWithTrackingId(id);
}

void AnalyticsTracker::sendScreen(const std::string& screenName) {
  logging::debug("", "marlo sendScreen");
  impl_->sendScreen(screenName);
}
