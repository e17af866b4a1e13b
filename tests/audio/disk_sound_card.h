#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/files.h"
#include "tests/support/temp_folder.h"

namespace test {

/// Sends the sound of devices that are opened from now on to a file, and feeds their input from another.
class DiskSoundCard {
 public:
  explicit DiskSoundCard(const std::string& input = "") {
    save_whole_file(folder_ / "in.raw", input);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder_ / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", (folder_ / "in.raw").c_str(), 1);
  }

  /// Frames of 16-bit stereo.
  double framesPlayed() const {
    struct stat status {};
    return stat((folder_ / "out.raw").c_str(), &status) == 0 ? static_cast<double>(status.st_size) / 4 : 0;
  }

  /// What has been played, as interleaved stereo; complete once the devices are closed.
  std::vector<float> recording() const {
    const std::string bytes = read_whole_file(folder_ / "out.raw");
    std::vector<float> samples;
    for (marlo::ByteReader reader(bytes, ""); reader.remaining() >= 2;) {
      samples.push_back(reader.littleEndian<int16_t>() / 32768.0f);
    }
    return samples;
  }

 private:
  TempFolder folder_;
};

}  // namespace test
