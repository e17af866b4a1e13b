/*
 * Shares text through a static method of the Java activity; a failed call is only logged, and the
 * caller is not told.
 */
#include "game/bridges/share_service.h"

#include "game/bridges/java_classes.h"
#include "platform/java/runtime.h"
#include "platform/log/log.h"

ShareService* ShareService::instance() {
  static ShareService service;
  return &service;
}

void shareIntent(const std::string& text) {
  if (!java::callStatic({java_classes::kActivity, "shareIntent", "(Ljava/lang/String;)V"}, {text})) {
    logging::debug("marlo", "Failed to find static method of shareIntent");
  }
}
