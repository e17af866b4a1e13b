#pragma once

#include <string>
#include <vector>

namespace marlo {

class ScorePlayer;

/// Plays the player's song from its start, with its tempo and mix, through a synthesizer set up like the
/// game's, but with no audio device and as fast as the machine allows. Gives interleaved stereo samples at
/// kSynthSampleRate, from the start of the lead-in until a second after the song's end, or for `maxSeconds`.
/// Raises MarloException when the SoundFont cannot be loaded.
std::vector<float> renderSong(ScorePlayer& player, const std::string& soundFontPath, double maxSeconds = 600);

}  // namespace marlo
