#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marlo {

/// A tuplet ratio, which multiplies a length: a triplet is 2/3, and 0/0 is no ratio.
struct DurationTimes {
  uint16_t numerator = 0;
  uint16_t denominator = 0;

  bool isSet() const { return numerator != 0 && denominator != 0; }
  bool operator==(const DurationTimes&) const = default;
};

/// A note value: a base (1 whole, 2 half, 4 quarter ...) with dots and a tuplet ratio. In its virtual
/// form an exact length stands in for base and dots. A resolution is a number of ticks per whole note.
class NoteDuration {
 public:
  NoteDuration(uint16_t base, uint8_t dots) : base_(base), dots_(dots) {}

  uint16_t getBase() const { return base_; }
  void setBase(uint16_t base) { base_ = base; }
  uint8_t getDots() const { return dots_; }
  void setDots(uint8_t dots) { dots_ = dots; }
  void addDots();
  void removeDots();
  DurationTimes getTimes() const { return times_; }
  void setTimes(DurationTimes times) { times_ = times; }

  /// Switches to the virtual form. The tuplet ratio still applies on top of the exact length.
  void setTicks(unsigned ticks, unsigned resolution);
  /// The same from a length in whole notes.
  void setExactLength(double length, unsigned resolution);
  void virtual_reset() { virtual_ = false; }
  bool isVirtual() const { return virtual_; }
  double getExactLength() const { return exactLength_; }
  unsigned getExactResolution() const { return exactResolution_; }

  /// The length in force, not rounded.
  double getTicks(unsigned resolution) const;
  double getTicksDuration(unsigned resolution) const { return getTicks(resolution); }
  /// The written length; 0 for a base of 0, which is no valid value.
  double getNonVirtualTicks(unsigned resolution) const;

  /// The smallest resolution that holds the length; never 0. Raises MarloException beyond 31 bits.
  unsigned getMinResolution() const;
  /// The same for the written form alone; 0 for a base of 0.
  unsigned getNonVirtualMinResolution() const;

  /// Becomes the plain whole, half, quarter or eighth of that length; any other length gives base 0.
  void loadFromTick(int resolution, int ticks);

  /// Without the tuplet ratio, which the beat writes around itself.
  std::string lily(bool plain) const;

  bool operator==(const NoteDuration&) const = default;

 private:
  double withRatio(double length) const;

  double exactLength_ = 0;
  unsigned exactResolution_ = 0;
  DurationTimes times_;
  uint16_t base_;
  uint8_t dots_;
  bool virtual_ = false;
};

/// Splits a length into undotted values that cross no boundary. The first boundary lies after `first`,
/// the others `then` apart, all in whole notes. A stretch that needs values below a sixteenth becomes
/// one virtual quarter. Raises MarloException for a length of more bars than a song may have.
std::vector<NoteDuration> load_from_tick(double length, double first, double then, unsigned resolution);

/// The same with all lengths in ticks.
std::vector<NoteDuration> load_from_tick_whole(unsigned resolution, unsigned ticks, unsigned first,
                                               unsigned then);

}  // namespace marlo
