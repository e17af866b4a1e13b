#pragma once

#include <string>

/// Reminders that the device shows while the game is not running.
class LocalNotification {
 public:
  static void show(const std::string& text, int delaySeconds, int id);
  static void cancel(int id);
};
