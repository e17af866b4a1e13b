/*
 * Spaces the frames by a running deadline and gathers how long their work took. endWork measures
 * from the moment that beginFrame or skip stored, so one of them has to come before it.
 */
#include "platform/desktop/frame_clock.h"

#include <algorithm>
#include <string>
#include <thread>
#include <utility>

#include "platform/log/log.h"

namespace desktop {
namespace {

constexpr std::size_t kFramesPerReport = 600;

}  // namespace

float FrameClock::beginFrame(float interval) {
  using Seconds = std::chrono::duration<float>;
  // Where presenting waits for the display, the frame is overdue already and nothing is slept.
  due_ = std::max(due_, Clock::now());
  std::this_thread::sleep_until(due_);
  // Counting from the deadline, not from the moment of waking, keeps a late wake-up from delaying
  // the frames after it.
  due_ += std::chrono::duration_cast<Clock::duration>(Seconds(interval));
  const Clock::time_point previous = std::exchange(frameStart_, Clock::now());
  return Seconds(frameStart_ - previous).count();
}

void FrameClock::endWork() {
  work_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - frameStart_));
  if (work_.size() < kFramesPerReport) return;
  std::sort(work_.begin(), work_.end());
  // Needs the sorted list. Of 600 entries, the median is index 600 * 50 / 100 - 1 = 299, and 100
  // gives the last, 599.
  const auto percentile = [&](std::size_t percent) {
    return std::to_string(work_[work_.size() * percent / 100 - 1].count()) + " us";
  };
  logging::debug("desktop", "frame work: median " + percentile(50) + ", 99th percentile " + percentile(99) +
                                ", longest " + percentile(100));
  work_.clear();
}

}  // namespace desktop
