#pragma once

#include <chrono>
#include <vector>

namespace desktop {

/// Paces the frames, and tells the verbose log how long their work takes.
class FrameClock {
 public:
  /// Waits until the next frame is due, and gives the seconds since the one before.
  float beginFrame(float interval);

  /// All of the frame is done but presenting it.
  void endWork();

  /// Forgets the time that has just passed without frames.
  void skip() { frameStart_ = due_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point frameStart_ = Clock::now();
  Clock::time_point due_ = frameStart_;
  std::vector<std::chrono::microseconds> work_;
};

}  // namespace desktop
