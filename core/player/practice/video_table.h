#pragma once

#include <map>
#include <optional>

namespace marlo {

/// The score time for each hundredth of a second of a video, from its start to its last sync point. Only the
/// points are stored, so a far one costs no memory.
class VideoTable {
 public:
  /// Of two points at the same time, the first stays. One before the start of the video is ignored.
  void addPoint(float videoSeconds, double scoreMs);
  std::optional<double> scoreMsAt(float videoSeconds) const;

 private:
  std::map<float, double> scoreMsBySeconds_;
};

}  // namespace marlo
