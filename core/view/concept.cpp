/*
 * Gives each concept the point where it is found and the figure that highlights it. A stroke keeps
 * both its ends for drawing, while its base class stores the middle for the search. Spans and
 * ornaments look up their name and their canvas method in one table row, so the two cannot drift
 * apart. Sizes that depend on the scale at drawing time come from the options passed to
 * highlight().
 */
#include "core/view/concept.h"

#include <array>
#include <cmath>

#include "core/canvas/abstract_canvas.h"
#include "core/chords/fret_diagram.h"
#include "core/layout/options.h"

namespace marlo {
namespace {

// The member pointer lets a single highlight() serve every kind. The kind is used as an index
// without a check, so a new SpanKind needs its row at the same place in the table.
struct SpanFigure {
  const char* name;
  void (AbstractCanvas::*draw)(float x, float endX, float y, bool end, float scale);
};

/// By SpanKind.
constexpr auto kSpans = std::to_array<SpanFigure>({
    {"letring", &AbstractCanvas::drawLetRing},
    {"palmmute", &AbstractCanvas::drawPalmMute},
    {"harmonic", &AbstractCanvas::drawHarmonic},
});

struct OrnamentFigure {
  const char* name;
  void (AbstractCanvas::*draw)(float x, float y, float scale);
  // How far the figure is raised above the given height, before scaling.
  double lift;
};

/// By ORNAMENT_TYPE.
constexpr auto kOrnaments = std::to_array<OrnamentFigure>({
    {"prall", &AbstractCanvas::drawOrnementPrall, 0},
    {"prall", &AbstractCanvas::drawOrnementPrallUp, 3},
    {"prall", &AbstractCanvas::drawOrnementPrallDown, 0},
    {"prall", &AbstractCanvas::drawOrnementUpPrall, 0},
    {"prall", &AbstractCanvas::drawOrnementDownPrall, 3},
    {"prall", &AbstractCanvas::drawOrnementPrallPrall, 0},
    {"prall", &AbstractCanvas::drawOrnementLinePrall, 10},
    {"prall", &AbstractCanvas::drawOrnementPrallMordent, 1.5},
    {"prall", &AbstractCanvas::drawOrnementMordent, 1.5},
    {"prall", &AbstractCanvas::drawOrnementUpMordent, 1.5},
    {"prall", &AbstractCanvas::drawOrnementDownMordent, 3},
    {"trill", &AbstractCanvas::drawOrnementTrill, 10},
    {"turn", &AbstractCanvas::drawOrnementTurn, 0},
    {"turn", &AbstractCanvas::drawOrnementReverseTurn, 0},
});

// Null for a value beyond the table; a negative one becomes a huge index in the cast and is caught
// as well.
const OrnamentFigure* figureOf(ORNAMENT_TYPE type) {
  const auto index = static_cast<size_t>(type);
  return index < kOrnaments.size() ? &kOrnaments[index] : nullptr;
}

const char* nameOf(SlurType type) {
  if (type == SlurType::HammerOn) return "hammer_on";
  return type == SlurType::PullOff ? "pull_off" : "legato";
}

/// In whole units.
float halfWay(double from, double to) { return std::trunc((from + to) / 2); }

}  // namespace

void Concept::highlight(AbstractCanvas& canvas, Options& options) { canvas.disque(x, y, 7 * options.scale); }

// The point is cut to whole units first, and doubles keep the differences and squares from
// overflowing an int. From a concept at (10.5, 20) to (13, 24) the steps are 3 and 4, which gives
// 25.
int64_t Concept::distance(int toX, int toY) const {
  const double dx = static_cast<double>(toX) - truncated(x);
  const double dy = static_cast<double>(toY) - truncated(y);
  return truncated<int64_t>(dx * dx + dy * dy);
}

// The point lies at the middle of both axes: ends at 10 and 15 give 12.
ConceptStroke::ConceptStroke(uint32_t atTick, std::string conceptName, int x1, int y1, int x2, int y2)
    : Concept(atTick, std::move(conceptName), halfWay(x1, x2), halfWay(y1, y2)),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2) {}

ConceptSlur::ConceptSlur(uint32_t atTick, int x1, int y1, int x2, int y2, SlurType type)
    : ConceptStroke(atTick, nameOf(type), x1, y1, x2, y2), type_(type) {}

void ConceptSlur::highlight(AbstractCanvas& canvas, Options& options) {
  // Hammer-ons and pull-offs share one figure, drawn at the height of the end point and told apart
  // by the flag. Other types use both heights.
  if (type_ == SlurType::HammerOn || type_ == SlurType::PullOff) {
    canvas.drawSlurTab(x1_, x2_, y2_, type_ == SlurType::HammerOn, options.scale);
  } else {
    canvas.drawSlur(x1_, y1_, x2_, y2_, type_ == SlurType::Above, options.scale);
  }
}

void ConceptSlide::highlight(AbstractCanvas& canvas, Options& options) {
  canvas.drawSlide(x1_, y1_, x2_, y2_, options.scale);
}

void ConceptArpeggio::highlight(AbstractCanvas& canvas, Options& options) {
  // This relies on the order of ARPEGGIO_MODE: values after Down draw nothing.
  if (mode_ > ARPEGGIO_MODE::Down) return;
  canvas.drawArpeggio(x1_, y1_, y2_, mode_ == ARPEGGIO_MODE::Up, mode_ == ARPEGGIO_MODE::Down, options.scale);
}

// Both ends get the same height, so `y1_` alone serves for drawing. The base is built before
// `kind_`, hence the name is looked up through the parameter.
ConceptSpan::ConceptSpan(SpanKind kind, uint32_t atTick, int startX, int endX, int atY, bool closed)
    : ConceptStroke(atTick, kSpans[static_cast<size_t>(kind)].name, startX, atY, endX, atY),
      kind_(kind),
      closed_(closed) {}

void ConceptSpan::highlight(AbstractCanvas& canvas, Options& options) {
  (canvas.*kSpans[static_cast<size_t>(kind_)].draw)(x1_, x2_, y1_, closed_, options.scale);
}

void ConceptDeadNote::highlight(AbstractCanvas& canvas, Options& options) {
  // Drawing starts from the stored corner, while the point to be found lies 5 units right of it
  // and 4 below, times the scale.
  canvas.drawNoteDead(left_, top_, options.scale);
}

ConceptFretDiagram::ConceptFretDiagram(uint32_t atTick, FretDiagram* element)
    : Concept(atTick, "fret_diagram_" + element->getName(), element->getX(), element->getY()),
      element_(element) {}

void ConceptFretDiagram::highlight(AbstractCanvas& canvas, Options& options) {
  // This concept sets its own colour instead of using the canvas's current one.
  canvas.setColor(RED);
  element_->highlight(canvas, options);
}

ConceptOrnament::ConceptOrnament(uint32_t atTick, int atX, int atY, float scale, ORNAMENT_TYPE type)
    : Concept(atTick, "", atX, atY), type_(type) {
  // The base starts with an empty name and the plain height, which an unknown type keeps. With a
  // height of 100, a lift of 3 and a scale of 1.5, `y` becomes 95.5, cut to 95.
  if (const OrnamentFigure* figure = figureOf(type)) {
    name = figure->name;
    y = std::trunc(atY - figure->lift * scale);
  }
}

void ConceptOrnament::highlight(AbstractCanvas& canvas, Options& options) {
  if (const OrnamentFigure* figure = figureOf(type_)) (canvas.*figure->draw)(x, y, options.scale);
}

// The point is the middle of the bend: left 20 and width 15 give 27.
ConceptBend::ConceptBend(uint32_t atTick, BendPoints points, int left, int atY, int width)
    : Concept(atTick, "bend", left + halfWay(0, width), atY),
      points_(std::move(points)),
      left_(left),
      width_(width) {}

void ConceptBend::highlight(AbstractCanvas& canvas, Options& options) {
  // The pitch before the first point counts as 0, so a first point that is already raised is a
  // change too.
  const auto amountBefore = [&](size_t point) { return point == 0 ? 0 : points_[point - 1].amount; };
  int changes = 0;
  for (size_t point = 0; point < points_.size(); ++point)
    changes += points_[point].amount != amountBefore(point);
  // Each change gets an equal share of the width. Amounts 0, 4, 4, 0 over a width of 60 make two
  // changes of 30: a rise at the left edge, then a fall 30 further on. With no change the loop
  // below draws nothing.
  const int step = changes > 1 ? width_ / changes : width_;

  float left = left_;
  for (size_t point = 0; point < points_.size(); ++point) {
    const float amount = points_[point].amount;
    // A held pitch adds no figure and takes no width.
    if (amount == amountBefore(point)) continue;
    if (point == 0) {
      canvas.drawBendVertical(left, y, amount, options.scale);
      continue;
    }
    const auto draw =
        amount > amountBefore(point) ? &AbstractCanvas::drawBendUp : &AbstractCanvas::drawBendDown;
    (canvas.*draw)(left, y, amount, step, options.scale);
    left += step;
  }
}

}  // namespace marlo
