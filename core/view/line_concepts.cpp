// The marks that a line draws for its elements, because it remembers them or because they span several ticks.

#include "core/canvas/abstract_canvas.h"
#include "core/elements/bar.h"
#include "core/layout/options.h"
#include "core/view/line.h"

namespace marlo {

// The concept is stored first and then draws itself, through the same highlight call that
// drawSingleConcept makes later, so a red mark follows the figure's own shape.
void Line::drawSlur(AbstractCanvas& canvas, unsigned tick, int x1, int y1, int x2, int y2, SlurType type,
                    float) {
  addConcept(std::make_unique<ConceptSlur>(tick, x1, y1, x2, y2, type)).highlight(canvas, *options_);
}

// Here the canvas draws the slide itself, and the concept is kept for finding and marking it
// later.
void Line::drawSlide(AbstractCanvas& canvas, unsigned tick, int x1, int y1, int x2, int y2, float scale) {
  canvas.drawSlide(x1, y1, x2, y2, scale);
  addConcept(std::make_unique<ConceptSlide>(tick, x1, y1, x2, y2, SlideType::ToNext));
}

void Line::drawSlideTab(AbstractCanvas& canvas, unsigned tick, int x1, int x2, int y, bool down,
                        float scale) {
  // The slide spans 7 scaled units of height. With y = 100 and a scale of 2, upper is 104 and
  // lower is 118, and a downward slide runs from 104 at x1 to 118 at x2.
  const int upper = truncated(y + 2.0 * scale);
  const int lower = truncated(y + 9.0 * scale);
  drawSlide(canvas, tick, x1, down ? upper : lower, x2, down ? lower : upper, scale);
}

// Records the dead note without drawing it, which is why the canvas goes unused.
void Line::drawNoteDead(AbstractCanvas&, unsigned tick, int x, int y, float scale) {
  addConcept(std::make_unique<ConceptDeadNote>(tick, x, y, scale));
}

void Line::drawFretDiagramConcept(FretDiagram* diagram, unsigned tick) {
  addConcept(std::make_unique<ConceptFretDiagram>(tick, diagram));
}

void Line::drawBend(AbstractCanvas& canvas, unsigned tick, const BendPoints& points, int x, int y, int width,
                    Options& options) {
  addConcept(std::make_unique<ConceptBend>(tick, points, x, y, width)).highlight(canvas, options);
}

void Line::drawArpeggio(AbstractCanvas& canvas, unsigned tick, int x, int y1, int y2, ARPEGGIO_MODE mode,
                        Options& options) {
  addConcept(std::make_unique<ConceptArpeggio>(tick, x, y1, y2, mode)).highlight(canvas, options);
}

void Line::drawOrnament(AbstractCanvas& canvas, unsigned tick, int x, int y, ORNAMENT_TYPE type,
                        Options& options) {
  addConcept(std::make_unique<ConceptOrnament>(tick, x, y, options.scale, type)).highlight(canvas, options);
}

// sections_ keeps its state after the call, because the next line's beforeDrawing passes it to
// atFirst.
void Line::drawSection(AbstractCanvas& canvas, int x, const std::string& text, Options& options) {
  sections_.drawText(canvas, x, text, options);
}

void Line::drawBeginAlternative(StartAlternative* alternative) {
  // The first staff to open a bracket wins. Calls from further staves are ignored while it is
  // open, so one bracket serves the whole system.
  if (!volta_.alternative) volta_ = {alternative, truncated(alternative->x), true};
}

void Line::drawEndAlternative(AbstractCanvas& canvas, StartAlternative* alternative, int number,
                              bool rightBar, Position& position, Dimensions&, Options& options) {
  // Once one staff has closed the bracket, volta_ is empty, so the same call from the next staff
  // stops here instead of drawing the bracket twice.
  if (alternative != volta_.alternative) return;
  canvas.drawAlternative(volta_.startX, position.barX, position.voltaY, number, volta_.leftBar, rightBar,
                         options.scale);
  volta_ = {};
}

}  // namespace marlo
