/*
 * Maps pitches to places on the staff for each clef. Setting a clef loads its reference pitch from
 * a table, and an octave mark then shifts that reference. Note positions and stem directions are
 * measured from the shifted reference, while the signs of a key signature depend on the clef
 * alone. On a percussion clef, the drum table takes precedence over the pitch.
 */
#include "core/elements/key_change.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/canvas/canvas_types.h"

namespace marlo {
namespace {

struct ClefRow {
  std::string_view name;
  int reference;
};

/// By clef code.
constexpr auto kClefs = std::to_array<ClefRow>({
    {"treble", 48},
    {"bass", 36},
    {"percussion", 42},
    {"alto", 42},
    {"tenor", 40},
    {"french", 50},
    {"soprano", 46},
    {"mezzosoprano", 44},
    {"baritone", 38},
    {"varbaritone", 38},
    {"subbass", 34},
});

/// From the reference down to the step just above the middle line.
constexpr int kStemSplit = 6;

const ClefRow* rowOf(ClefTypes clef) {
  const auto code = static_cast<size_t>(clef);
  return code < kClefs.size() ? &kClefs[code] : nullptr;
}

// The match is by prefix, so "treble_8" still finds its row. "G" matches no row and ends at the
// treble default.
ClefTypes clefNamed(std::string_view name) {
  if (name.starts_with('F')) return ClefTypes::Bass;
  if (name.starts_with('C')) return ClefTypes::Alto;
  for (size_t code = 0; code < kClefs.size(); ++code) {
    if (name.starts_with(kClefs[code].name)) return static_cast<ClefTypes>(code);
  }
  return ClefTypes::Treble;
}

/// The interval of an octave mark in steps: 7 for "8".
int markSteps(std::string_view mark) {
  // The copy supplies the terminating null that strtol needs and a string_view lacks. An octave
  // spans eight names but seven steps, hence the 1: "15" gives 14.
  return truncated(std::strtol(std::string(mark).c_str(), nullptr, 10) - 1.0);
}

/// The y of a key signature's sign. `highestStep` stands at the top of the treble clef's pattern, `top`
/// steps down; other clefs move the pattern by the least that puts every sign on its own pitch.
int signPosition(ClefTypes clef, unsigned step, int highestStep, double top, float scale) {
  const ClefRow* row = clef == ClefTypes::Percussion ? nullptr : rowOf(clef);
  // Wraps the shift into -3 to 3, so the pattern moves by less than an octave. For bass, 36 - 48 +
  // 3 = -9 wraps to 5, which gives a shift of 2.
  const int shift = row ? mod(row->reference - kClefs.front().reference + 3, 7) - 3 : 0;
  const int belowHighest = mod(highestStep - static_cast<int>(step % 7), 7);
  return truncated((top + shift + belowHighest) * 3.67 * scale);
}

}  // namespace

void KeyChange::setKey(std::string_view name) {
  // Must come before the marks are read, since it resets both reference and transposition.
  // "treble_8" starts at 48 and ends at 41.
  setKey(clefNamed(name));
  if (const size_t down = name.find('_'); down != name.npos) {
    setTransposition(truncated(-1.0 * markSteps(name.substr(down + 1))));
  }
  if (const size_t up = name.find('^'); up != name.npos) {
    std::string_view mark = name.substr(up + 1);
    // Skips one leading character that is no digit, so "^(8)" reads as 8.
    if (!mark.empty() && !isDigit(mark.front())) mark.remove_prefix(1);
    setTransposition(markSteps(mark));
  }
}

void KeyChange::setKey(ClefTypes clef) {
  clef_ = clef;
  if (const ClefRow* row = rowOf(clef)) setPitchPosition(row->reference);
  transposition_ = 0;
}

std::string KeyChange::getKey() const {
  const ClefRow* row = rowOf(clef_);
  if (!row) return {};
  std::string name(row->name);
  // Undoes markSteps: -7 steps print as "_8".
  if (transposition_ != 0)
    name += (transposition_ < 0 ? "_" : "^") + std::to_string(std::abs(transposition_) + 1);
  return name;
}

void KeyChange::setTransposition(int steps) {
  steps = std::clamp(steps, -limits::kMaxClefTransposition, limits::kMaxClefTransposition);
  // Moves the reference only by the difference from the mark already in force, so repeated calls
  // do not add up. Going from -7 to 7 raises it by 14.
  reference_ += steps - transposition_;
  transposition_ = steps;
}

int KeyChange::getRelativePitchFromValue(unsigned pitch, unsigned value) const {
  if (isPercussion()) {
    // A sound outside the drum table falls through and is placed by its pitch.
    if (const auto drum = findDrum(value)) return drum->position;
  }
  return reference_ - static_cast<int>(pitch);
}

int KeyChange::getPosition(unsigned pitch, float scale, unsigned value) const {
  return truncated(getRelativePitchFromValue(pitch, value) * (staffSpacing(scale) / 2.0));
}

STEM_DIRECTION KeyChange::getStemDirection(unsigned pitch) const {
  // In treble, 42 points down and 41, on the middle line, points up. The cast keeps the comparison
  // signed.
  return static_cast<int>(pitch) >= reference_ - kStemSplit ? STEM_DIRECTION::Down : STEM_DIRECTION::Up;
}

int KeyChange::getSharpPosition(unsigned step, float scale) const {
  constexpr int kG = 4;
  return signPosition(clef_, step, kG, 1.78, scale);
}

// E is the highest flat, so F, one step above it, wraps to six steps below.
int KeyChange::getFlatPosition(unsigned step, float scale) const {
  constexpr int kE = 2;
  return signPosition(clef_, step, kE, 3.78, scale);
}

HeadForm KeyChange::getDrumForm(unsigned value) {
  const auto drum = findDrum(value);
  return drum ? drum->form : HeadForm::ByDuration;
}

bool KeyChange::shouldDrawRelativePitch(unsigned value) const { return !isPercussion() || findDrum(value); }

std::unique_ptr<Drawable> KeyChange::clone() const { return std::make_unique<KeyChange>(*this); }

std::string KeyChange::lily(bool /*plain*/, bool tab) const {
  return "\\clef \"" + (tab ? "tab" : getKey()) + "\"\n";
}

}  // namespace marlo
