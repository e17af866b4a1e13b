#pragma once

#include <vector>

#include "core/elements/drawable.h"

namespace marlo {

/// Also the type byte of a bar line in the binary dump.
enum class BarType : uint8_t {
  Plain = 0,
  StartRepeat = 1,
  EndRepeat = 2,
  StartAlternative = 3,
  EndAlternative = 4,
  EndMeasure = 5,
};

/// A plain bar line, and the base of all others. Their links own nothing and stay within one staff.
class Bar : public ElementOf<ElementKind::Bar, LilyPlace::OpeningBar> {
 public:
  virtual BarType getBarType() const { return BarType::Plain; }

  /// The written tick, set when the bar line is placed.
  void setTick(unsigned tick) { tick_ = tick; }
  unsigned getTick() const { return tick_; }

  /// Asked once at each visit of the playback walk, which it counts. Clears `noJump` and answers the
  /// target when the walk must jump.
  virtual unsigned getNextTick(bool& noJump);

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

 private:
  unsigned tick_ = 0;
};

/// Gives a kind of bar line its type and its place.
template <BarType kType, LilyPlace kPlace>
class BarOf : public Bar {
 public:
  static bool matches(const Drawable& element) {
    const Bar* bar = element.as<Bar>();
    return bar && bar->getBarType() == kType;
  }
  BarType getBarType() const override { return kType; }
  LilyPlace getLilyPlace() const override { return kPlace; }
};

class EndMesure final : public BarOf<BarType::EndMeasure, LilyPlace::EndOfMeasure> {
 public:
  bool isEndMeasure() const override { return true; }
  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
};

class StartRepeat final : public BarOf<BarType::StartRepeat, LilyPlace::OpeningBar> {
 public:
  explicit StartRepeat(int playCount) : times(playCount) {}

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  int times;              ///< How often the section is played.
  int pass = 1;           ///< The pass that the playback walk is in.
  bool afterEnd = false;  ///< Directly follows an end repeat.
  uint8_t endCount = 1;   ///< The end repeats linked to it.
};

class StartAlternative final : public BarOf<BarType::StartAlternative, LilyPlace::OpeningBar> {
 public:
  /// The repeat is not kept: the staff's set-up finds it.
  StartAlternative(StartRepeat* /*start*/, unsigned endingNumber) : number(endingNumber) {}

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  unsigned number;
  bool first = false;  ///< The first ending of its repeat.
  float x = 0;         ///< Where it was last drawn.
};

class EndRepeat;

class EndAlternative final : public BarOf<BarType::EndAlternative, LilyPlace::ClosingBar> {
 public:
  EndAlternative(StartRepeat* start, StartAlternative* alternative, EndRepeat* /*end*/)
      : startRepeat(start), startAlternative(alternative) {}

  void setFirst(bool first) { first_ = first; }
  bool getFirst() const { return first_; }
  void setLast(bool last) { last_ = last; }
  bool getLast() const { return last_; }

  /// Each ending but the last leads back to the start of the repeat, once.
  unsigned getNextTick(bool& noJump) override;

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  StartRepeat* startRepeat;
  StartAlternative* startAlternative;
  bool visited = false;

 private:
  bool first_ = false;
  bool last_ = false;
};

/// With endings, it stands where the first of them starts.
class EndRepeat final : public BarOf<BarType::EndRepeat, LilyPlace::ClosingBar> {
 public:
  explicit EndRepeat(StartRepeat* start) : startRepeat(start) {}

  /// Numbers the endings from 1 as they are added.
  void addAlternative(StartAlternative* alternative);
  /// Makes `end` the last ending's end.
  void addEndAlternative(EndAlternative* end);
  void clearAlternative() { alternatives_.clear(); }
  void clearEndAlternative() { endAlternatives_.clear(); }
  bool hasAlternative() const { return !alternatives_.empty(); }
  StartAlternative* getAlternativeOf(unsigned number) const;

  /// Pass n goes to ending n; without one it goes back to the start while passes remain.
  unsigned getNextTick(bool& noJump) override;

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  StartRepeat* startRepeat;
  bool beforeStart = false;  ///< Directly followed by a start repeat.

 private:
  std::vector<StartAlternative*> alternatives_;
  std::vector<EndAlternative*> endAlternatives_;
};

}  // namespace marlo
