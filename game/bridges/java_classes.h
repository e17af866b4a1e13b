#pragma once

/// The app's Java classes. The names of the native callbacks follow from the activity's.
namespace java_classes {

inline constexpr const char* kActivity = "com/example/plinkoro/GameActivity";
inline constexpr const char* kAnalytics = "com/example/plinkoro/AnalyticsBridge";
inline constexpr const char* kNotifications = "com/example/plinkoro/NotificationBridge";
inline constexpr const char* kDevice = "com/example/plinkoro/DeviceBridge";

}  // namespace java_classes
