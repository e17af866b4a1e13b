/*
 * Passes reminders on to static methods of the Java notification class; the id given to `show` is
 * the one that `cancel` takes.
 */
#include "game/bridges/local_notification.h"

#include "game/bridges/java_classes.h"
#include "platform/java/runtime.h"
#include "platform/log/log.h"

void LocalNotification::show(const std::string& text, int delaySeconds, int id) {
  constexpr const char* kLogTag = "marlo_LocalNotification";
  logging::debug(kLogTag, "LocalNotification::show");
  // The signature has to match the arguments in kind and order: a string, then two ints, and no
  // result.
  if (!java::callStatic({java_classes::kNotifications, "show", "(Ljava/lang/String;II)V"},
                        {text, delaySeconds, id})) {
    logging::debug(kLogTag, "Failed to find static method of show");
  }
}

void LocalNotification::cancel(int id) {
  java::callStatic({java_classes::kNotifications, "cancelLocalNotification", "(I)V"}, {id});
}
