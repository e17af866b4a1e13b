#pragma once

namespace marlo {

class AbstractCanvas;
class Chord;
class Direction;
struct Dimensions;
struct Options;
struct Position;

/// What an element asks of its staff within the printed line that it is being drawn on.
class AbstractStaffLine {
 public:
  virtual ~AbstractStaffLine() = default;

  virtual int getStaffMiddle() const = 0;
  virtual int getTabMiddle() const = 0;
  /// `string` counts from 0.
  virtual int getYOfStringForTabs(int string) const = 0;

  // A chord opens the span unless it is open; null closes it.
  virtual void drawLetRing(AbstractCanvas& canvas, const Chord* chord, Position& position, Dimensions& box,
                           Options& options) = 0;
  virtual void drawPalmMute(AbstractCanvas& canvas, const Chord* chord, Position& position, Dimensions& box,
                            Options& options) = 0;
  virtual void drawHarmonic(AbstractCanvas& canvas, const Chord* chord, Position& position, Dimensions& box,
                            Options& options) = 0;

  /// A dynamic or a wedge.
  virtual void drawDynamic(AbstractCanvas& canvas, const Direction* direction, Position& position,
                           Dimensions& box, Options& options) = 0;
  virtual void drawPedal(AbstractCanvas& canvas, int x, bool down, Options& options) = 0;

  int dynamicsY = 0;   ///< The row of dynamics and text directions.
  int lyricsTopY = 0;  ///< The first row of lyrics.
};

}  // namespace marlo
