#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace marlo {

class AbstractCanvas;
struct Dimensions;
struct Options;
struct Position;

/// Also the kind byte of an element in the binary dump.
enum class ElementKind : uint8_t {
  Bar = 0,
  Clef = 1,
  KeySignature = 2,
  TimeSignature = 3,
  Tempo = 4,
  Chord = 5,
  Rest = 6,
  Section = 7,
  FretDiagram = 8,
  Lyrics = 9,
  Direction = 11,
  RhythmMark = 12,
};

/// The order of the elements at one tick. Equal places keep the order in which they were added.
enum class LilyPlace : uint8_t {
  EndOfMeasure = 0,
  ClosingBar = 1,
  OpeningBar = 2,
  Clef = 3,
  KeySignature = 4,
  RhythmMark = 4,
  Section = 5,
  Tempo = 6,
  TimeSignature = 7,
  Direction = 9,
  Lyrics = 10,
  Beat = 20,
  FretDiagram = 21,
};

/// Anything that stands at a tick of a staff.
class Drawable {
 public:
  virtual ~Drawable() = default;

  /// A copy of all that was written. Links to other elements are left for the staff's set-up to make.
  virtual std::unique_ptr<Drawable> clone() const = 0;

  virtual ElementKind whoAmI() const = 0;
  virtual LilyPlace getLilyPlace() const = 0;
  virtual bool isEndMeasure() const { return false; }
  bool isBeat() const {
    const ElementKind kind = whoAmI();
    return kind == ElementKind::Chord || kind == ElementKind::Rest;
  }

  /// This element as a T, or null when it is none. Each class tells its own with a static `matches`.
  template <typename T>
  T* as() {
    return T::matches(*this) ? static_cast<T*>(this) : nullptr;
  }
  template <typename T>
  const T* as() const {
    return T::matches(*this) ? static_cast<const T*>(this) : nullptr;
  }

  /// The length in whole notes.
  virtual double getTicks() const { return 0; }
  /// The fewest ticks per whole note that place the element exactly; never 0.
  virtual unsigned getMinResolution() const { return 1; }

  /// The LilyPond text. `plain` leaves out our own extensions; `tab` writes for a tablature staff.
  virtual std::string lily(bool plain, bool tab) const = 0;

  /// Fills the element's layout box.
  virtual void setDimension(Dimensions& /*box*/, Options& /*options*/) {}
  /// Draws on the staff. The box is that of the whole tick.
  virtual void drawAt(AbstractCanvas& /*canvas*/, Position& /*position*/, Dimensions& /*box*/,
                      Options& /*options*/) {}
  /// Draws on the tablature: by default the figure of the staff, when no staff is shown.
  virtual void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options);
  /// Draws again where the element was last drawn, in the canvas's current colour.
  virtual void highlight(AbstractCanvas& /*canvas*/, Options& /*options*/) {}

  /// The printed line that the element stands on.
  virtual void setLineNumber(unsigned number) { lineNumber_ = number; }
  unsigned getLineNumber() const { return lineNumber_; }

 protected:
  Drawable() = default;
  Drawable(const Drawable&) = default;
  Drawable& operator=(const Drawable&) = default;

 private:
  unsigned lineNumber_ = 0;
};

/// Gives an element class its kind and its place.
template <ElementKind kKind, LilyPlace kPlace, typename Base = Drawable>
class ElementOf : public Base {
 public:
  using Base::Base;

  static bool matches(const Drawable& element) { return element.whoAmI() == kKind; }
  ElementKind whoAmI() const override { return kKind; }
  LilyPlace getLilyPlace() const override { return kPlace; }
};

}  // namespace marlo
