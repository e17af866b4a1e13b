#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/opensl/audio_objects.h"

namespace opensl {

/// What a player and a recorder share: the buffers on loan, handed between the client's thread and
/// the sound thread.
class LentBuffers : public BufferQueue {
 public:
  void start(std::function<void()> onBufferDone) final;
  bool enqueue(std::span<std::int16_t> samples) final;

 protected:
  LentBuffers(int channels, int bufferCount);

  /// Lets the sound thread begin.
  virtual void run() = 0;

  /// What is left of the oldest buffer, waiting up to `patience` for one; empty when there is none.
  std::span<std::int16_t> remainder(std::chrono::milliseconds patience = {});

  /// No more buffers will come, so `remainder` waits no longer.
  void endLending();

  /// Uses up the first `count` samples of the remainder. A finished buffer is reported done.
  void consume(std::size_t count);

  const std::size_t channels_;

 private:
  const std::size_t capacity_;
  std::function<void()> onBufferDone_;
  bool started_ = false;
  std::mutex mutex_;
  std::condition_variable enqueued_;
  std::vector<std::span<std::int16_t>> buffers_;
  bool ended_ = false;
};

/// A player on `card`, which must be open.
std::unique_ptr<BufferQueue> makePlayer(std::shared_ptr<SoundCard> card, PcmFormat format, int bufferCount);

/// A recorder on the default input, or null.
std::unique_ptr<BufferQueue> makeRecorder(std::shared_ptr<SoundCard> card, PcmFormat format, int bufferCount);

}  // namespace opensl
