/*
 * Keeps sync points sorted by video time and interpolates the score time between neighbours, with
 * an implied first point at 0 s and 0 ms.
 */
#include "core/player/practice/video_table.h"

#include <cmath>

namespace marlo {
namespace {

double hundredths(float seconds) { return std::round(seconds * 100.0); }

}  // namespace

void VideoTable::addPoint(float videoSeconds, double scoreMs) {
  if (videoSeconds >= 0 && std::isfinite(videoSeconds)) scoreMsBySeconds_.try_emplace(videoSeconds, scoreMs);
}

std::optional<double> VideoTable::scoreMsAt(float videoSeconds) const {
  const double wanted = hundredths(videoSeconds);
  if (wanted < 0) return std::nullopt;
  double from = 0;
  double fromMs = 0;
  for (const auto& [seconds, toMs] : scoreMsBySeconds_) {
    const double to = hundredths(seconds);
    // The added 1 keeps the divisor above zero when the first point rounds to 0. With a single
    // point at 1 s and 1010 ms, 0.5 s gives 50 * 1010 / 101 = 500 ms.
    if (wanted <= to) return fromMs + (wanted - from) * (toMs - fromMs) / (to - from + 1);
    from = to;
    fromMs = toMs;
  }
  return std::nullopt;
}

}  // namespace marlo
