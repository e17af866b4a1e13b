#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace opensl {

/// Something that the sound card plays on top of the music.
class SoundSource {
 public:
  virtual ~SoundSource() = default;

  /// Adds the next frames to the interleaved stereo samples of `output`. Runs on the sound thread.
  virtual void mixInto(std::span<std::int16_t> output) = 0;
};

/// The one output device, open for as long as anyone holds it. Safe on any thread.
class SoundCard {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  /// The device asks for this many frames at a time: 5.3 ms.
  static constexpr int kPeriodFrames = 256;

  /// Never null: without a sound card the result is not `isOpen`.
  static std::shared_ptr<SoundCard> acquire();

  bool isOpen() const { return open_; }

  void add(SoundSource& source);

  /// Waits until the sound thread has left `source`.
  void remove(SoundSource& source);

 private:
  void open();
  void close();
  static void mixSources(void* card, std::uint8_t* bytes, int byteCount);

  int holders_ = 0;
  bool open_ = false;
  std::mutex sourcesMutex_;
  std::vector<SoundSource*> sources_;
};

}  // namespace opensl
