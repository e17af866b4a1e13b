/*
 * Puts its own log sink in place for its lifetime, gathers the lines under a lock, and gives the
 * earlier sink back, so nested captures must end in reverse order.
 */
#include "tests/support/log_capture.h"

#include <utility>

namespace test {

LogCapture::LogCapture() {
  previous_ = marlo::setLogSink([this](marlo::LogLevel level, const std::string& line) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(line);
    // A warning ends up in both lists.
    if (level == marlo::LogLevel::Warning) warnings_.push_back(line);
  });
}

LogCapture::~LogCapture() { marlo::setLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
  const std::scoped_lock lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::warnings() const {
  const std::scoped_lock lock(mutex_);
  return warnings_;
}

}  // namespace test
