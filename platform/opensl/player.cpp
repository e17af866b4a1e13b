#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/opensl/lent_buffers.h"
#include "platform/opensl/resampler.h"
#include "platform/opensl/sound_card.h"

namespace opensl {
namespace {

// Sound servers ask for several periods in a burst, which leaves a writer no time to answer the
// callback. They have that much in hand, so a short wait is not heard, while a hole would be.
constexpr std::chrono::milliseconds kWriterPatience{200};

std::int16_t saturated(float sample) {
  using Limits = std::numeric_limits<std::int16_t>;
  return static_cast<std::int16_t>(std::clamp<long>(std::lround(sample), Limits::min(), Limits::max()));
}

// A writer may enqueue its next buffer only once the last one is reported done. The player therefore
// stays one period ahead of the device, and the report comes while there is still sound to play.
class Player final : public LentBuffers, private SoundSource {
 public:
  Player(std::shared_ptr<SoundCard> card, PcmFormat format, int bufferCount)
      : LentBuffers(format.channels, bufferCount),
        card_(std::move(card)),
        resampler_(format.milliHertz / 1000.0, SoundCard::kSampleRate) {
    ahead_.reserve(SoundCard::kPeriodFrames);
  }

  ~Player() override {
    endLending();
    card_->remove(*this);
  }

 private:
  void run() override { card_->add(*this); }

  void mixInto(std::span<std::int16_t> output) override {
    const std::size_t frames = output.size() / SoundCard::kChannels;
    prepare(frames, kWriterPatience);
    const std::size_t ready = std::min(frames, ahead_.size());
    for (std::size_t i = 0; i < ready * SoundCard::kChannels; ++i) {
      output[i] = saturated(output[i] + ahead_[i / SoundCard::kChannels][i % SoundCard::kChannels]);
    }
    flowing_ = ready == frames;
    ahead_.erase(ahead_.begin(), ahead_.begin() + ready);
    prepare(frames, {});
  }

  /// Resamples until `frames` are ready or the buffers run out.
  void prepare(std::size_t frames, std::chrono::milliseconds patience) {
    while (ahead_.size() < frames) {
      const std::span<std::int16_t> input = remainder(flowing_ ? patience : std::chrono::milliseconds());
      if (input.empty()) return;
      consume(resample(input, frames));
    }
  }

  /// Returns how many samples of `input` it took.
  std::size_t resample(std::span<const std::int16_t> input, std::size_t frames) {
    std::size_t used = 0;
    while (ahead_.size() < frames) {
      if (!resampler_.needsInput()) {
        ahead_.push_back(resampler_.pull());
      } else if (used < input.size()) {
        resampler_.push({static_cast<float>(input[used]), static_cast<float>(input[used + channels_ - 1])});
        used += channels_;
      } else {
        break;
      }
    }
    return used;
  }

  std::shared_ptr<SoundCard> card_;
  Resampler resampler_;
  std::vector<StereoFrame> ahead_;
  bool flowing_ = false;  ///< the last period was full, so more is expected
};

}  // namespace

std::unique_ptr<BufferQueue> makePlayer(std::shared_ptr<SoundCard> card, PcmFormat format, int bufferCount) {
  return std::make_unique<Player>(std::move(card), format, bufferCount);
}

}  // namespace opensl
