/*
 * Turns a tempo mark into playing time for each tick and into LilyPond text.
 */
#include "core/elements/tempo_change.h"

namespace marlo {

float TempoChange::getMsPerTick(unsigned resolution, float ratio) const {
  constexpr double kMsPerMinute = 60000;
  const auto tempo = static_cast<float>(tempo_ != 0 ? tempo_ : kDefaultTempo);
  const unsigned reference = reference_ != 0 ? reference_ : kDefaultReference;
  const float divisor =
      tempo * (ratio > 0 ? ratio : 1) * static_cast<float>(resolution != 0 ? resolution : 1);
  return static_cast<float>(reference * kMsPerMinute / divisor);
}

std::unique_ptr<Drawable> TempoChange::clone() const { return std::make_unique<TempoChange>(*this); }

std::string TempoChange::lily(bool /*plain*/, bool /*tab*/) const {
  return "\\tempo " + std::to_string(reference_) + "=" + std::to_string(tempo_) + "\n";
}

}  // namespace marlo
