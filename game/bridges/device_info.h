#pragma once

#include <string>

class DeviceInfo {
 public:
  static DeviceInfo* instance();

  /// Empty while the Java side has none; it is then asked again at the next call.
  std::string getDeviceId();

 private:
  std::string deviceId_;
};
