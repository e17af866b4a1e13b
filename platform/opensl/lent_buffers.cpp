/*
 * Passes borrowed sample buffers from a client to the sound thread in order of arrival. The sound
 * thread takes the remainder of the front buffer, works on it outside the lock and then consumes
 * what it used. Emptying a buffer frees its place in the queue and runs the callback.
 */
#include "platform/opensl/lent_buffers.h"

#include <utility>

namespace opensl {

LentBuffers::LentBuffers(int channels, int bufferCount) : channels_(channels), capacity_(bufferCount) {
  buffers_.reserve(capacity_);
}

void LentBuffers::start(std::function<void()> onBufferDone) {
  if (std::exchange(started_, true)) return;
  onBufferDone_ = std::move(onBufferDone);
  run();
}

bool LentBuffers::enqueue(std::span<std::int16_t> samples) {
  const std::lock_guard lock(mutex_);
  if (samples.empty() || samples.size() % channels_ != 0 || buffers_.size() == capacity_) return false;
  buffers_.push_back(samples);
  enqueued_.notify_one();
  return true;
}

std::span<std::int16_t> LentBuffers::remainder(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  if (patience.count() > 0)
    enqueued_.wait_for(lock, patience, [this] { return ended_ || !buffers_.empty(); });
  return buffers_.empty() ? std::span<std::int16_t>() : buffers_.front();
}

void LentBuffers::endLending() {
  const std::lock_guard lock(mutex_);
  ended_ = true;
  enqueued_.notify_one();
}

void LentBuffers::consume(std::size_t count) {
  {
    const std::lock_guard lock(mutex_);
    // Of a buffer with 480 samples, consuming 256 leaves 224 at the front.
    buffers_.front() = buffers_.front().subspan(count);
    if (!buffers_.front().empty()) return;
    buffers_.erase(buffers_.begin());
  }
  // Runs without the mutex, since the callback may call enqueue, which locks it.
  if (onBufferDone_) onBufferDone_();
}

}  // namespace opensl
