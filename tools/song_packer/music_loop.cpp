/*
 * Renders the song with a sound font, folds the sound into one loop, and scales it into a 16-bit
 * stereo WAV file. Samples stay interleaved floats until waveFile() rounds them, so overlapping
 * sounds can add up beyond full scale before the gain is chosen.
 */
#include "tools/song_packer/music_loop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "audio/offline_render.h"
#include "core/dump/fields.h"
#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"

namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr float kPeak = 0.95F * INT16_MAX;

// Rounds to whole frames before doubling for the two channels, so the result is even and marks the
// start of a frame. At a rate of 44100, 10 ms would be 441 frames, or 882 samples.
size_t samplesIn(double ms) {
  return kChannels * static_cast<size_t>(std::lround(ms * marlo::kSynthSampleRate / 1000));
}

/// Drops the lead-in, and lays what rings on after the last bar over the first.
std::vector<float> folded(const std::vector<float>& samples, double endMs) {
  const size_t start = samplesIn(marlo::kLeadInMs);
  // endMs counts from the start of the render, lead-in included, and must lie after the lead-in,
  // because this length is also the divisor below.
  std::vector<float> loop(samplesIn(endMs) - start);
  // With start 100 and a loop of 1000 samples, sample 1150 is added at position 50. Start and
  // length are both even, so left stays on left.
  for (size_t index = start; index < samples.size(); ++index)
    loop[(index - start) % loop.size()] += samples[index];
  return loop;
}

std::string waveFile(const std::vector<float>& samples) {
  const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
  // The larger swing sets the gain: samples from -0.5 to 0.4 are scaled by kPeak / 0.5. The tiny
  // third value avoids dividing by zero on silence.
  const float gain = kPeak / std::max({-*lowest, *highest, 1e-6F});
  marlo::dump::FieldWriter data;
  for (const float sample : samples) data.word16(std::lround(sample * gain));

  constexpr int kPcm = 1;
  marlo::dump::FieldWriter format;
  format.word16(kPcm);
  format.word16(kChannels);
  format.word32(marlo::kSynthSampleRate);
  format.word32(marlo::kSynthSampleRate * kChannels * kSampleBytes);
  format.word16(kChannels * kSampleBytes);
  format.word16(8 * kSampleBytes);

  const auto chunk = [](const char* name, const std::string& content) {
    marlo::dump::FieldWriter length;
    // The length covers the content alone, not the name or the length field; for RIFF that means
    // "WAVE" and both inner chunks.
    length.word32(content.size());
    return name + length.bytes() + content;
  };
  return chunk("RIFF", "WAVE" + chunk("fmt ", format.bytes()) + chunk("data", data.bytes()));
}

}  // namespace

std::string musicLoopOf(const std::shared_ptr<marlo::Scores>& song, const std::string& soundFontPath) {
  // Tested first, because the loop's end is taken from the last moment, which must exist.
  if (song->getEvents().empty()) throw std::runtime_error("there are no notes");
  marlo::AbstractScoreManager manager(false);
  manager.add(song);
  return waveFile(
      folded(marlo::renderSong(*manager.player, soundFontPath), song->getEvents().moments().back().time));
}
