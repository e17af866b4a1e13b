#include "platform/opensl/audio_objects.h"

#include "platform/opensl/lent_buffers.h"
#include "platform/opensl/sound_card.h"

namespace opensl {
namespace {

constexpr std::uint32_t kLowestMilliHertz = 8'000'000;
constexpr std::uint32_t kHighestMilliHertz = 192'000'000;

bool isSupported(PcmFormat format, int bufferCount) {
  return (format.channels == 1 || format.channels == 2) && format.milliHertz >= kLowestMilliHertz &&
         format.milliHertz <= kHighestMilliHertz && bufferCount > 0;
}

}  // namespace

std::unique_ptr<BufferQueue> OutputMix::createPlayer(PcmFormat format, int bufferCount) {
  return isSupported(format, bufferCount) ? makePlayer(card_, format, bufferCount) : nullptr;
}

std::unique_ptr<Engine> Engine::create() {
  std::shared_ptr<SoundCard> card = SoundCard::acquire();
  if (!card->isOpen()) return nullptr;
  return std::unique_ptr<Engine>(new Engine(std::move(card)));
}

std::unique_ptr<OutputMix> Engine::createOutputMix() { return std::make_unique<OutputMix>(card_); }

std::unique_ptr<BufferQueue> Engine::createRecorder(PcmFormat format, int bufferCount) {
  return isSupported(format, bufferCount) ? makeRecorder(card_, format, bufferCount) : nullptr;
}

}  // namespace opensl
