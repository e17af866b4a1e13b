#pragma once

#include <string>

#include "core/layout/marks.h"

namespace marlo {

class AbstractCanvas;
class FretDiagram;
class StartAlternative;
struct Dimensions;
struct Options;
struct Position;

/// What an element asks of the printed line that it is being drawn on. The line draws these marks
/// itself because it remembers them as tappable concepts, or because they span several ticks.
class AbstractLine {
 public:
  virtual ~AbstractLine() = default;

  virtual void drawSlur(AbstractCanvas& canvas, unsigned tick, int x1, int y1, int x2, int y2, SlurType type,
                        float scale) = 0;
  virtual void drawSlide(AbstractCanvas& canvas, unsigned tick, int x1, int y1, int x2, int y2,
                         float scale) = 0;
  virtual void drawSlideTab(AbstractCanvas& canvas, unsigned tick, int x1, int x2, int y, bool down,
                            float scale) = 0;
  /// Only remembers the place: the note draws its own cross.
  virtual void drawNoteDead(AbstractCanvas& canvas, unsigned tick, int x, int y, float scale) = 0;
  /// Only remembers the diagram, which draws itself.
  virtual void drawFretDiagramConcept(FretDiagram* diagram, unsigned tick) = 0;

  // Each of these makes its concept, draws it at once and keeps it.
  virtual void drawBend(AbstractCanvas& canvas, unsigned tick, const BendPoints& points, int x, int y,
                        int width, Options& options) = 0;
  virtual void drawArpeggio(AbstractCanvas& canvas, unsigned tick, int x, int y1, int y2, ARPEGGIO_MODE mode,
                            Options& options) = 0;
  virtual void drawOrnament(AbstractCanvas& canvas, unsigned tick, int x, int y, ORNAMENT_TYPE type,
                            Options& options) = 0;

  virtual void drawSection(AbstractCanvas& canvas, int x, const std::string& text, Options& options) = 0;

  /// Opens a volta bracket at the alternative's x, unless one is open.
  virtual void drawBeginAlternative(StartAlternative* alternative) = 0;
  /// Draws and closes the bracket when it is the one that `alternative` opened.
  virtual void drawEndAlternative(AbstractCanvas& canvas, StartAlternative* alternative, int number,
                                  bool rightBar, Position& position, Dimensions& box, Options& options) = 0;

  /// A tempo mark left of this x would run into the one before it. Back to 0 for each drawing.
  int tempoLimit = 0;
};

}  // namespace marlo
