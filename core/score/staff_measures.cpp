// Where the measures of a staff end, and the time signatures that follow from their lengths.

#include <optional>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/elements/bar.h"
#include "core/elements/time_change.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

void checkBarCount(size_t bars) {
  if (bars > limits::kMaxBars) raise_exception("The song has too many bars");
}

/// A measure as a reduced fraction of a whole note, except that a whole is 4/4.
TimeChange signatureOf(uint32_t length, uint32_t resolution) {
  if (length == resolution) return {4, 4};
  const uint32_t divisor = GCD(length, resolution);
  return {length / divisor, resolution / divisor};
}

}  // namespace

// New ends are placed only after the walk, since placing one can add a tick to the map being
// walked. With 8 ticks to a whole note and 3/4 written at tick 0, a measure is 6 ticks, so
// reaching tick 12 gives ends at 6 and 12.
void Staff::compute_end_measure() {
  if (byTicks_.empty()) return;
  std::vector<uint32_t> ends;
  int64_t barLength = resolution_;
  int64_t barEnd = barLength;
  for (const auto& [tick, entry] : byTicks_) {
    // An end that is already there restarts the count, so its tick gets no second one.
    if (entry.isEndMeasure()) barEnd = tick + barLength;
    for (; barEnd <= tick; barEnd += barLength) {
      ends.push_back(checkedTick(barEnd));
      checkBarCount(ends.size());
    }
    if (!entry.holds(LilyPlace::TimeSignature)) continue;
    entry.forEach<TimeChange>([&, start = tick](const TimeChange& time) {
      if (const uint32_t length = time.getBarDuration(resolution_)) barLength = length;
      barEnd = start + barLength;
    });
  }
  const auto& [lastTick, last] = *byTicks_.rbegin();
  // If a measure starts on the last tick, barEnd lies one full length past it, and that measure is
  // closed only when a beat sounds there.
  if (last.isBeat() || barEnd != lastTick + barLength) ends.push_back(checkedTick(barEnd));
  for (const uint32_t tick : ends) place(std::make_unique<EndMesure>(), tick);
}

// Has to run after compute_end_measure, which reads the written signatures that are removed here.
void Staff::compute_time_sigs() {
  std::vector<const Drawable*> written;
  std::vector<uint32_t> ends;
  for (auto& [tick, entry] : byTicks_) {
    // An end at tick 0 would make a measure of no length.
    if (entry.isEndMeasure() && tick != 0) ends.push_back(tick);
    if (!entry.holds(LilyPlace::TimeSignature)) continue;
    entry.eraseIf([&](const Drawable& element) {
      if (!TimeChange::matches(element)) return false;
      written.push_back(&element);
      return true;
    });
  }
  retire(std::move(written));
  checkBarCount(ends.size());

  std::optional<TimeChange> inForce;
  uint32_t start = 0;
  // At resolution 8, ends at 6, 12 and 20 give 3/4 at tick 0, nothing at 6 and 4/4 at 12.
  for (const uint32_t end : ends) {
    const TimeChange signature = signatureOf(end - start, resolution_);
    if (inForce != signature) place(signature.clone(), start);
    inForce = signature;
    start = end;
  }
}

}  // namespace marlo
