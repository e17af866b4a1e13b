/*
 * Records from the default input into buffers that a client has lent. SDL calls back with captured
 * samples, which are copied into the front buffer and on into the next as each one fills up.
 * Capture starts only with run, and closing the device ends it.
 */
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/opensl/lent_buffers.h"
#include "platform/opensl/sound_card.h"

namespace opensl {
namespace {

class Recorder final : public LentBuffers {
 public:
  Recorder(std::shared_ptr<SoundCard> card, PcmFormat format, int bufferCount)
      : LentBuffers(format.channels, bufferCount), card_(std::move(card)) {
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(format.milliHertz / 1000);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = SoundCard::kPeriodFrames;
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* bytes, int byteCount) {
      static_cast<Recorder*>(self)->store(
          {reinterpret_cast<std::int16_t*>(bytes), byteCount / sizeof(std::int16_t)});
    };
    // Allowing no changes makes SDL convert to the wanted format itself, so store can rely on it.
    // The device opens paused.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
  }

  ~Recorder() override {
    // Closing waits for a running callback, so store is over before the members it uses are
    // destroyed.
    if (isOpen()) SDL_CloseAudioDevice(device_);
  }

  bool isOpen() const { return device_ != 0; }

 private:
  void run() override { SDL_PauseAudioDevice(device_, SDL_FALSE); }

  void store(std::span<const std::int16_t> captured) {
    // A reader lends its next buffer only after hearing of the last one.
    constexpr std::chrono::milliseconds kReaderPatience{5};
    while (!captured.empty()) {
      const std::span<std::int16_t> room = remainder(kReaderPatience);
      // Without a lent buffer the rest of this capture is dropped.
      if (room.empty()) return;
      // With room for 100 and 256 samples captured, 100 finish this buffer and 156 go on to the
      // next.
      const std::size_t count = std::min(room.size(), captured.size());
      std::copy_n(captured.begin(), count, room.begin());
      captured = captured.subspan(count);
      consume(count);
    }
  }

  std::shared_ptr<SoundCard> card_;  ///< keeps the sound system running
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<BufferQueue> makeRecorder(std::shared_ptr<SoundCard> card, PcmFormat format,
                                          int bufferCount) {
  auto recorder = std::make_unique<Recorder>(std::move(card), format, bufferCount);
  if (!recorder->isOpen()) return nullptr;
  return recorder;
}

}  // namespace opensl
