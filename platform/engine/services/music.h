#pragma once

#include <memory>
#include <string>

#include "platform/engine/services/files.h"

namespace engine {

/// The background music. It keeps the same state whether or not there is a sound card.
class Music {
 public:
  explicit Music(const Files& files);
  ~Music();

  /// Plays a WAV, Ogg Vorbis or FLAC asset from its start, over and over. It stays loaded.
  void playLooping(const std::string& asset);
  void stop();
  bool isPlaying() const { return playing_; }

  /// 0 to 1.
  float volume() const { return volume_; }
  void setVolume(float volume);

  /// Holds the music while the game is in the background.
  void setSuspended(bool suspended);

 private:
  struct Output;

  const Files& files_;
  std::unique_ptr<Output> output_;  ///< null without a sound card
  bool playing_ = false;
  float volume_ = 1;
};

}  // namespace engine
