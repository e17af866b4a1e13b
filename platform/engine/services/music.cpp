#include "platform/engine/services/music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/opensl/sound_card.h"

namespace engine {

struct Music::Output {
  std::shared_ptr<opensl::SoundCard> card = opensl::SoundCard::acquire();
  std::string asset;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> loaded{nullptr, Mix_FreeMusic};
};

Music::Music(const Files& files) : files_(files), output_(std::make_unique<Output>()) {
  if (!output_->card->isOpen()) output_.reset();
  setVolume(volume_);
}

Music::~Music() = default;

void Music::playLooping(const std::string& asset) {
  playing_ = true;
  if (!output_) return;
  if (asset != output_->asset) {
    output_->asset = asset;
    output_->loaded.reset(Mix_LoadMUS(files_.assetPath(asset).c_str()));
    if (!output_->loaded) logging::warning("sound", "cannot read the music " + asset);
  }
  constexpr int kForEver = -1;
  if (output_->loaded) Mix_PlayMusic(output_->loaded.get(), kForEver);
}

void Music::stop() {
  playing_ = false;
  if (output_) Mix_HaltMusic();
}

void Music::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (output_) Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void Music::setSuspended(bool suspended) {
  if (output_) (suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace engine
