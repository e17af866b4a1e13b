#pragma once

#include <string_view>

#include "core/elements/drawable.h"
#include "core/layout/marks.h"

namespace marlo {

// The binary dump stores all of these codes.

enum class DirectionType : uint8_t {
  Pedal = 0,         ///< The flag is set for pedal down.
  Dynamic = 1,       ///< The text is its name, such as "pp".
  Wedge = 2,         ///< The value is a WedgeType; the flag is set at its start.
  Articulation = 5,  ///< The value is an ArticulationType.
  Ornament = 6,      ///< The value is an ORNAMENT_TYPE.
  Text = 7,
  Technique = 8,  ///< The value is a TechniqueType.
  Arpeggio = 9,   ///< The value is an ARPEGGIO_MODE.
};

enum class WedgeType : uint8_t { Crescendo = 0, Diminuendo = 1 };

enum class ArticulationType : uint8_t {
  Accent = 0,
  Breathe = 1,
  Fermata = 2,
  Marcato = 3,
  Portato = 4,
  Staccatissimo = 5,
  Staccato = 6,
  Tenuto = 7,
  Espressivo = 8,
};

enum class TechniqueType : uint8_t {
  UpBow = 0,
  DownBow = 1,
  Flageolet = 2,
  SnapPizzicato = 3,
  Open = 4,
  HalfOpen = 5,
  Stopped = 6,
  LeftHeel = 7,
  RightHeel = 8,
  LeftToe = 9,
  RightToe = 10,
};

/// A mark that stands at a tick or is attached to a beat. It draws text, dynamics, wedges and pedal
/// marks itself; a chord draws the other types around its notes.
class Direction final : public ElementOf<ElementKind::Direction, LilyPlace::Direction> {
 public:
  /// An empty text direction, for a reader to fill in.
  Direction() = default;
  /// Types with a value take it from their LilyPond or MusicXML name; the others keep the name as text.
  /// An unknown name is logged and gives a default.
  Direction(DirectionType directionType, bool on, std::string_view name, uint8_t code = 0);

  bool is(WedgeType wedge) const { return is(DirectionType::Wedge, wedge); }
  bool is(ArticulationType articulation) const { return is(DirectionType::Articulation, articulation); }
  bool is(ORNAMENT_TYPE ornament) const { return is(DirectionType::Ornament, ornament); }
  bool is(TechniqueType technique) const { return is(DirectionType::Technique, technique); }
  bool is(ARPEGGIO_MODE mode) const { return is(DirectionType::Arpeggio, mode); }

  /// Wedges compare by their value alone, dynamics by their text alone.
  bool operator==(const Direction& other) const;

  std::unique_ptr<Drawable> clone() const override;
  std::string lily(bool plain, bool tab) const override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;

  DirectionType type = DirectionType::Text;
  bool flag = true;
  uint8_t value = 0;
  std::string text;

 private:
  template <typename Code>
  bool is(DirectionType wanted, Code code) const {
    return type == wanted && value == static_cast<uint8_t>(code);
  }
};

}  // namespace marlo
