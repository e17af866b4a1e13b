#pragma once

#include <string>

namespace engine {

/// What the machine does for the game outside its window.
class Device {
 public:
  virtual ~Device() = default;

  virtual void vibrate(float seconds) = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void copyToClipboard(const std::string& text) = 0;
};

}  // namespace engine
