#include "platform/opensl/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>
#include <utility>

#include "platform/log/log.h"

namespace opensl {
namespace {

std::mutex holdersMutex;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA would fill standard error with its search for one.
void quietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  const auto setHandler =
      reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreAlsaError);
}

void reportNoSound(const std::string& reason) {
  static bool reported = false;
  if (std::exchange(reported, true)) return;
  logging::warning("sound", "no sound card, so the game runs silently (" + reason + ")");
}

// SDL keeps an error text for each thread that calls it, and frees it only for the threads it started.
void freeErrorTextWithThread() {
  struct Cleanup {
    ~Cleanup() { SDL_TLSCleanup(); }
  };
  thread_local const Cleanup cleanup;
}

}  // namespace

std::shared_ptr<SoundCard> SoundCard::acquire() {
  // Never destroyed: a sound thread may let go of it while the process exits.
  static SoundCard& card = *new SoundCard;
  const std::lock_guard lock(holdersMutex);
  if (card.holders_++ == 0) card.open();
  return {&card, [](SoundCard* held) {
            const std::lock_guard releaseLock(holdersMutex);
            if (--held->holders_ == 0) held->close();
          }};
}

void SoundCard::open() {
  freeErrorTextWithThread();
  // Signals are the business of whoever runs the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  quietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return reportNoSound(SDL_GetError());
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kPeriodFrames, nullptr, 0) != 0) {
    reportNoSound(SDL_GetError());
    return SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_SetPostMix(mixSources, this);
  open_ = true;
}

void SoundCard::close() {
  if (!std::exchange(open_, false)) return;
  freeErrorTextWithThread();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::add(SoundSource& source) {
  const std::lock_guard lock(sourcesMutex_);
  sources_.push_back(&source);
}

void SoundCard::remove(SoundSource& source) {
  const std::lock_guard lock(sourcesMutex_);
  std::erase(sources_, &source);
}

void SoundCard::mixSources(void* card, std::uint8_t* bytes, int byteCount) {
  auto& self = *static_cast<SoundCard*>(card);
  const std::span output(reinterpret_cast<std::int16_t*>(bytes), byteCount / sizeof(std::int16_t));
  const std::lock_guard lock(self.sourcesMutex_);
  for (SoundSource* source : self.sources_) source->mixInto(output);
}

}  // namespace opensl
