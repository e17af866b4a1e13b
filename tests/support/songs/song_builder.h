#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/score/scores.h"

namespace test {

/// A note value. A bare number is a base: 4 is a quarter.
struct Value {
  Value(int base, int dots = 0) : duration(static_cast<uint16_t>(base), static_cast<uint8_t>(dots)) {}
  marlo::NoteDuration duration;
};

Value triplet(int base);

/// Writes one staff from left to right; every beat moves the position on.
class StaffBuilder {
 public:
  explicit StaffBuilder(marlo::Staff& staff) : staff_(&staff) {}

  StaffBuilder& note(int midi, Value value = 4) { return chord({midi}, value); }
  /// One after the other.
  StaffBuilder& notes(const std::vector<int>& midis, Value value = 4);
  StaffBuilder& chord(const std::vector<int>& midis, Value value = 4);
  StaffBuilder& rest(Value value = 4);

  /// Any element, such as add<TempoChange>(4, 90), at the position reached.
  template <typename Element, typename... Arguments>
  StaffBuilder& add(Arguments&&... arguments) {
    staff_->addDrawable(std::make_unique<Element>(std::forward<Arguments>(arguments)...), position_);
    return *this;
  }
  StaffBuilder& dynamic(std::string_view name);
  StaffBuilder& startRepeat(int times = 2) { return add<marlo::StartRepeat>(times); }
  /// With endings, it comes just before the first of them.
  StaffBuilder& endRepeat() { return add<marlo::EndRepeat>(nullptr); }
  StaffBuilder& startEnding() { return add<marlo::StartAlternative>(nullptr, 0); }
  StaffBuilder& endEnding() { return add<marlo::EndAlternative>(nullptr, nullptr, nullptr); }

  /// Goes to a position in whole notes.
  StaffBuilder& at(double position);
  /// The voice of the beats that follow.
  StaffBuilder& voice(unsigned number);

  // These change the chord written last.
  StaffBuilder& tie();
  StaffBuilder& mark(marlo::DirectionType type, std::string_view name, bool flag = true);
  StaffBuilder& grace(int midi, Value value = 8);

  marlo::Chord& lastChord() const { return *lastChord_; }
  marlo::Note& lastNote() const { return *lastChord_->getNotes().back(); }
  marlo::Staff& staff() const { return *staff_; }

 private:
  StaffBuilder& addBeat(std::unique_ptr<marlo::Beat> beat);

  marlo::Staff* staff_;
  marlo::Chord* lastChord_ = nullptr;
  double position_ = 0;
  unsigned voice_ = 0;
};

/// Builds a song in memory:
///   SongBuilder builder;
///   builder.part().notes({60, 62}).chord({64, 67}, 2);
///   auto song = builder.build();
class SongBuilder {
 public:
  /// A new part, and its first staff.
  StaffBuilder part(int program = 0);
  /// One more staff in the last part.
  StaffBuilder staff();
  /// Sets the song up.
  std::shared_ptr<marlo::Scores> build(bool endMeasures = true, bool splitVoices = false);

 private:
  std::shared_ptr<marlo::Scores> song_ = std::make_shared<marlo::Scores>(4);
};

/// Every event as a line such as "3000 on 60 v127 500ms" or "3500 off 60", with " @1" after those of
/// track 1. Songs that play alike have the same lines.
std::vector<std::string> eventLines(const marlo::Scores& song);

/// The full LilyPond text of every part.
std::string textOf(const marlo::Scores& song);

}  // namespace test
