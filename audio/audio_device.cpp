/*
 * Moves float samples between a caller and the OpenSL buffer queues, blocking the caller to keep
 * pace with the sound hardware. A handle is an AudioDevice with one Stream for each direction. The
 * caller's thread fills or drains one buffer sample by sample; at its end the Stream waits until
 * the sound thread's callback reports the other one finished, then enqueues and swaps. An
 * interrupt is final: to sound again, a device has to be closed and opened anew.
 */
#include "audio/audio_device.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "core/base/numbers.h"
#include "platform/opensl/audio_objects.h"

namespace {

constexpr std::array kSampleRates = {8000,  11025, 16000, 22050, 24000, 32000,
                                     44100, 48000, 64000, 88200, 96000, 192000};
// Stream swaps with 1 - current_, which works for exactly two buffers.
constexpr int kBufferCount = 2;
constexpr float kFullScale = 32768;

/// Hands one finished buffer from the sound thread to the thread that waits for it.
class ThreadLock {
 public:
  void notify() { raise(ready_); }
  void interrupt() { raise(interrupted_); }

  /// False once interrupted.
  bool wait() {
    std::unique_lock lock(mutex_);
    // The flag remembers a buffer that finished before the wait began, so its notification is not
    // lost. Clearing it below lets one exchange through for each finished buffer.
    changed_.wait(lock, [this] { return ready_ || interrupted_; });
    ready_ = false;
    return !interrupted_;
  }

 private:
  void raise(bool& flag) {
    const std::lock_guard lock(mutex_);
    flag = true;
    changed_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  // True at first because nothing is enqueued yet: the first exchange would otherwise wait for a
  // callback that no buffer can cause.
  bool ready_ = true;
  bool interrupted_ = false;
};

/// One direction of a device: the platform holds one buffer while this side works through the other.
class Stream {
 public:
  bool open(std::unique_ptr<opensl::BufferQueue> queue, int channels, int frames) {
    if (!queue) return false;
    channels_ = channels;
    for (auto& buffer : buffers_) buffer.resize(static_cast<size_t>(channels) * static_cast<size_t>(frames));
    queue_ = std::move(queue);
    // Started last, once the buffers and queue_ are in place, because the callback comes on
    // another thread.
    queue_->start([this] { lock_.notify(); });
    return true;
  }

  /// 0 unless open.
  int channels() const { return channels_; }
  void interrupt() { lock_.interrupt(); }

  // Only full buffers are enqueued: with 2 channels and 1024 frames, one every 2048 samples. A
  // shorter remainder stays here until later writes complete it.
  void write(int16_t sample) {
    buffers_[current_][index_++] = sample;
    if (index_ < buffers_[current_].size()) return;
    index_ = 0;
    exchangeBuffers();
  }

  int16_t read() {
    if (index_ == 0) exchangeBuffers();
    const int16_t sample = buffers_[current_][index_];
    index_ = (index_ + 1) % buffers_[current_].size();
    return sample;
  }

 private:
  void exchangeBuffers() {
    // After an interrupt nothing is swapped: writes fill the same buffer over again, and reads
    // repeat the one they have.
    if (!lock_.wait()) return;
    queue_->enqueue(buffers_[current_]);
    current_ = 1 - current_;
  }

  int channels_ = 0;
  std::array<std::vector<int16_t>, kBufferCount> buffers_;
  size_t current_ = 0;
  size_t index_ = 0;
  ThreadLock lock_;
  /// Last, so that the sound thread lets go before the lock and the buffers end.
  std::unique_ptr<opensl::BufferQueue> queue_;
};

struct AudioDevice {
  int sampleRate = 0;
  double time = 0;
  // Members end in reverse order, so each object goes before the one that created it: the streams,
  // then the mix, then the engine.
  std::unique_ptr<opensl::Engine> engine;
  std::unique_ptr<opensl::OutputMix> outputMix;
  Stream input;
  Stream output;

  opensl::PcmFormat format(int channels) const {
    // OpenSL takes rates in millihertz: 44100 becomes 44,100,000, and even 192000 fits in 32 bits.
    return {channels, static_cast<uint32_t>(sampleRate) * 1000};
  }

  bool openInput(int channels, int frames) {
    return input.open(engine->createRecorder(format(channels), kBufferCount), channels, frames);
  }

  bool openOutput(int channels, int frames) {
    outputMix = engine->createOutputMix();
    return outputMix &&
           output.open(outputMix->createPlayer(format(channels), kBufferCount), channels, frames);
  }
};

AudioDevice& deviceOf(void* handle) { return *static_cast<AudioDevice*>(handle); }

}  // namespace

void* android_OpenAudioDevice(int sampleRate, int inputChannels, int outputChannels, int bufferFrames) {
  const bool standardRate =
      std::find(kSampleRates.begin(), kSampleRates.end(), sampleRate) != kSampleRates.end();
  // An empty buffer would make write() index past its end and read() divide by zero.
  if (!standardRate || bufferFrames <= 0) return nullptr;
  auto device = std::make_unique<AudioDevice>();
  device->sampleRate = sampleRate;
  device->engine = opensl::Engine::create();
  if (!device->engine) return nullptr;
  // A failure here or below destroys the device, and with it whatever was already opened.
  if (inputChannels > 0 && !device->openInput(inputChannels, bufferFrames)) return nullptr;
  if (outputChannels > 0 && !device->openOutput(outputChannels, bufferFrames)) return nullptr;
  return device.release();
}

void android_CloseAudioDevice(void* handle) { delete static_cast<AudioDevice*>(handle); }

int android_AudioOut(void* handle, const float* samples, int count) {
  AudioDevice& device = deviceOf(handle);
  if (device.output.channels() == 0) return 0;
  // 0.5 becomes 16384. 1.0 becomes 32768, one more than int16_t holds, so the conversion has to
  // clamp.
  for (int i = 0; i < count; ++i) device.output.write(marlo::truncated<int16_t>(samples[i] * kFullScale));
  // 2048 stereo samples at 32000 Hz add 2048 / 64000 = 0.032 seconds.
  device.time += static_cast<double>(count) / (device.sampleRate * device.output.channels());
  return count;
}

int android_AudioIn(void* handle, float* samples, int count) {
  AudioDevice& device = deviceOf(handle);
  if (device.input.channels() == 0) return 0;
  for (int i = 0; i < count; ++i) samples[i] = device.input.read() / kFullScale;
  // With both directions open only the output counts; adding the input too would run the clock at
  // double speed.
  if (device.output.channels() == 0) {
    device.time += static_cast<double>(count) / (device.sampleRate * device.input.channels());
  }
  return count;
}

double android_GetTimestamp(void* handle) { return deviceOf(handle).time; }

void android_InterruptAudioDevice(void* handle) {
  deviceOf(handle).input.interrupt();
  deviceOf(handle).output.interrupt();
}
