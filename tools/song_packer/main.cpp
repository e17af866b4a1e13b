// Turns a song's notation text into an asset of the game. The build runs it.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "core/base/files.h"
#include "core/base/limits.h"
#include "core/io/lily/lily_reader.h"
#include "tools/song_packer/container.h"
#include "tools/song_packer/music_loop.h"

namespace {

// Reads a notation file, converts it to a song, and saves that song either as a score container or
// as a looping WAV file. Both modes share the reading and the conversion, and differ only in the
// call that makes the asset. Every failure gives EXIT_FAILURE, which is how the build learns of
// it.
constexpr const char* kUsage = R"(Usage: song-packer sheet NOTATION INCLUDE_FOLDER OUTPUT
       song-packer loop NOTATION INCLUDE_FOLDER OUTPUT.wav SOUNDFONT
)";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const bool isSheet = words.size() == 4 && words[0] == "sheet";
  const bool isLoop = words.size() == 5 && words[0] == "loop";
  if (!isSheet && !isLoop) {
    std::cerr << kUsage;
    return EXIT_FAILURE;
  }
  try {
    const std::string text = read_whole_file(words[1], marlo::limits::kMaxNotationFileBytes);
    // The reader's result is tested for emptiness before its size, so a missing file and an empty
    // one share this message.
    if (text.empty()) throw std::runtime_error("missing or empty");
    refuse_larger_file(text, marlo::limits::kMaxNotationFileBytes, "notation text");
    const auto song = marlo::convert_from_lily(text, words[2], 0);
    const std::string asset = isSheet ? containerOf(*song) : musicLoopOf(song, words[4]);
    // The asset is complete before saving starts, so a failed conversion leaves an earlier output
    // file untouched.
    return save_whole_file(words[3], asset) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << words[1] << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
