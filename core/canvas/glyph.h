#pragma once

#include <cstdint>
#include <span>

namespace marlo {

/// One step of an outline. A move or a line uses only the first point.
struct PathCommand {
  static constexpr int kMove = 1;
  static constexpr int kLine = 2;
  static constexpr int kCurve = 3;

  float kind = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

/// Filled by the non-zero rule: a hole runs against the contour around it.
using Outline = std::span<const PathCommand>;

/// The box of a glyph at scale 1. It starts at (0, 0), with y growing downwards.
struct GlyphSize {
  float width = 0;
  float height = 0;
};

struct Glyph {
  Outline outline;
  GlyphSize size;
};

/// The identity of a glyph. A run of digits is named by its 0.
enum class ElementId : int32_t {
  Sharp = 0,
  Flat,
  Natural,
  ClefTreble,
  ClefBass,
  ClefAlto,
  ClefTab,
  ClefPercussion,
  ClefDigit0 = 8,
  NoteWhole = 18,
  NoteDead,
  NoteTriangle,
  NoteHarmonic,
  NoteHeadHalf,
  NoteHead,
  SingleFlagDown,
  SingleFlagUp,
  DoubleFlagDown,
  DoubleFlagUp,
  Fermata,
  Accent,
  Breathe,
  MarcatoUp,
  MarcatoDown,
  StaccatissimoUp,
  StaccatissimoDown,
  Espressivo,
  Dot,
  ArpeggioTop,
  ArpeggioBottom,
  ArpeggioWave,
  Prall = 40,
  PrallUp,
  PrallDown,
  UpPrall,
  DownPrall,
  PrallPrall,
  LinePrall,
  PrallMordent,
  Mordent = 49,
  UpMordent,
  DownMordent,
  Trill,
  Turn,
  ReverseTurn,
  Upbow,
  Downbow,
  Flageolet,
  SnapPizzicato,
  Open,
  HalfOpen,
  LeftHeel,
  RightHeel,
  LeftToe,
  RightToe,
  PedalOn,
  PedalOff,
  DynamicF = 67,
  DynamicM,
  DynamicP,
  DynamicR,
  DynamicZ,
  DynamicS,
  TabDigit0 = 73,
  Vibrato = 83,
  Rest4,
  Rest8,
  Rest16,
  Rest32,
  Rest64,
  Rest128,
  TimeCutCommon,
  TimeCommon,
  TimeDigit0 = 92,
};

inline constexpr int kGlyphCount = 102;

/// The id of a digit from 0 to 9 in the run that starts at `zero`.
constexpr ElementId digitId(ElementId zero, unsigned digit) {
  return static_cast<ElementId>(static_cast<unsigned>(zero) + digit);
}

/// The outline and size of a glyph; empty for an id that names none.
const Glyph& glyphOf(ElementId id);

/// The hand of the fingering legend, at a sixth of its drawn size.
Outline handOutline();

}  // namespace marlo
