package com.example.plinkoro;

final class AnalyticsBridge {
  static void setTrackUncaughtExceptions(boolean track) { Calls.note("setTrackUncaughtExceptions", track); }

  static void setDispatchInterval(int seconds) { Calls.note("setDispatchInterval", seconds); }

  static void setLogLevel(int level) { Calls.note("setLogLevel", level); }

  static void setTrackerWithTrackingId(String id) { Calls.note("setTrackerWithTrackingId", id); }

  static void setCustomDimension(int index, String value) { Calls.note("setCustomDimension", index, value); }

  static void sendScreen(String name) { Calls.note("sendScreen", name); }

  static void sendEvent(String category, String action, String label, int value) {
    Calls.note("sendEvent", category, action, label, value);
  }
}

final class NotificationBridge {
  static void show(String text, int delay, int id) { Calls.note("show", text, delay, id); }

  static void cancelLocalNotification(int id) {
    if (id < 0) throw new IllegalArgumentException("no such reminder");
    Calls.note("cancel", id);
  }
}

final class DeviceBridge {
  static String GetId() { return "phone-\u00e9\ud83c\udfb5"; }
}
