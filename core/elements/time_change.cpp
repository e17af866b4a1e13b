/*
 * Works out how long a bar lasts and writes the signature as LilyPond text.
 */
#include "core/elements/time_change.h"

#include "core/base/error.h"
#include "core/base/limits.h"

namespace marlo {

unsigned TimeChange::getBarDuration(unsigned resolution) const {
  if (beatValue_ == 0) return 0;
  // Multiplying first, in 64 bits, avoids both wrapping and early truncation: 6/8 at resolution 4
  // gives 24 / 8 = 3, where dividing first would give 0.
  const uint64_t ticks = uint64_t{resolution} * beats_ / beatValue_;
  if (ticks > limits::kMaxTick) raise_exception("Bar too long: " + mlily());
  return static_cast<unsigned>(ticks);
}

double TimeChange::getBarDuration() const {
  return beatValue_ == 0 ? 0 : static_cast<double>(beats_) / beatValue_;
}

std::unique_ptr<Drawable> TimeChange::clone() const { return std::make_unique<TimeChange>(*this); }

std::string TimeChange::mlily() const {
  return "\\time " + std::to_string(beats_) + "/" + std::to_string(beatValue_);
}

}  // namespace marlo
