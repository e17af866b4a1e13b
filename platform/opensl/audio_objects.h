#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

/// Sound in and out through queues of 16-bit buffers. The objects may be made and destroyed on any
/// thread. Whatever cannot be made comes back as null.
namespace opensl {

/// Signed 16-bit samples, interleaved when there are two channels.
struct PcmFormat {
  int channels = 0;  ///< 1 or 2
  std::uint32_t milliHertz = 0;
};

/// A player or a recorder. It works through its buffers in the order in which they were enqueued.
/// Once its destructor has returned, it calls no callback and touches no buffer.
class BufferQueue {
 public:
  virtual ~BufferQueue() = default;

  /// Starts playing or recording. `onBufferDone` runs on the sound thread each time a buffer has been
  /// played or filled; it must be quick, and may enqueue.
  virtual void start(std::function<void()> onBufferDone) = 0;

  /// Lends `samples` until they are reported done. False when the queue is full, or when they are not
  /// one or more whole frames.
  virtual bool enqueue(std::span<std::int16_t> samples) = 0;
};

class SoundCard;

/// Where players are heard: the one output device, which also plays the music.
class OutputMix {
 public:
  explicit OutputMix(std::shared_ptr<SoundCard> card) : card_(std::move(card)) {}

  /// A player that holds up to `bufferCount` buffers. Null without a sound card.
  std::unique_ptr<BufferQueue> createPlayer(PcmFormat format, int bufferCount);

 private:
  std::shared_ptr<SoundCard> card_;
};

/// The root object of the sound system.
class Engine {
 public:
  /// Null on a machine without sound, which is said once in the log.
  static std::unique_ptr<Engine> create();

  std::unique_ptr<OutputMix> createOutputMix();

  /// A recorder on the default input that holds up to `bufferCount` buffers. Null without a microphone.
  std::unique_ptr<BufferQueue> createRecorder(PcmFormat format, int bufferCount);

 private:
  explicit Engine(std::shared_ptr<SoundCard> card) : card_(std::move(card)) {}

  std::shared_ptr<SoundCard> card_;
};

}  // namespace opensl
