/*
 * Asks the Java side for the device's id and keeps the first answer that is not empty, so later
 * calls need no Java.
 */
#include "game/bridges/device_info.h"

#include "game/bridges/java_classes.h"
#include "platform/java/runtime.h"

DeviceInfo* DeviceInfo::instance() {
  static DeviceInfo info;
  return &info;
}

std::string DeviceInfo::getDeviceId() {
  if (deviceId_.empty()) {
    deviceId_ = java::callStatic({java_classes::kDevice, "GetId", "()Ljava/lang/String;"}).value_or("");
  }
  return deviceId_;
}
