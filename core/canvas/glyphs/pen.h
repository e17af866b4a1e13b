#pragma once

#include <complex>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/canvas/glyph.h"

namespace marlo::glyphs {

/// x is the real part and y, growing downwards, the imaginary one.
using Point = std::complex<double>;

/// A point that a stroke passes, and how wide the stroke is there.
struct Knot {
  Knot(double x, double y, double strokeWidth) : at(x, y), width(strokeWidth) {}
  /// With the heading in degrees: 0 to the right, 90 downwards. Otherwise it follows from the neighbours.
  Knot(double x, double y, double strokeWidth, double degrees)
      : at(x, y), width(strokeWidth), heading(degrees) {}

  Point at;
  double width;
  std::optional<double> heading;
};

/// A piece of a contour: a line to a point, or a cubic curve over two handles.
struct Edge {
  Edge(double x, double y) : end(x, y) {}
  Edge(double x1, double y1, double x2, double y2, double x, double y) : Edge({x1, y1}, {x2, y2}, {x, y}) {}
  Edge(Point first, Point second, Point to) : curved(true), handle1(first), handle2(second), end(to) {}

  bool curved = false;
  Point handle1;
  Point handle2;
  Point end;
};

/// Draws a glyph as an engraver would, from swelling strokes and solid shapes that may overlap freely.
class Pen {
 public:
  /// A smooth stroke through the knots, with round ends.
  Pen& stroke(const std::vector<Knot>& knots);
  /// A straight stroke with round ends.
  Pen& line(double x1, double y1, double x2, double y2, double width);
  /// A closed contour; the first edge gives its starting point.
  Pen& shape(std::initializer_list<Edge> edges);
  Pen& box(double left, double top, double right, double bottom);
  Pen& ellipse(double x, double y, double radiusX, double radiusY, double degrees = 0);
  Pen& disc(double x, double y, double radius) { return ellipse(x, y, radius, radius); }
  /// Turns the contour drawn last into a hole in the one around it.
  Pen& cut();
  Pen& add(const Pen& other);

  // These change all that has been drawn so far.

  Pen& move(double dx, double dy) { return map(1, 0, 1, {dx, dy}); }
  Pen& scale(double x, double y) { return map(x, 0, y, {}); }
  /// Mirrors about the upright line at `x`.
  Pen& flipX(double x) { return map(-1, 0, 1, {2 * x, 0}); }
  /// Mirrors about the level line at `y`.
  Pen& flipY(double y) { return map(1, 0, -1, {0, 2 * y}); }
  /// Leans to the right by `slope`; points on the base line stay.
  Pen& slant(double slope, double baseLine) { return map(1, -slope, 1, {slope * baseLine, 0}); }
  /// Stretches the ink to fill the box from (0, 0), and makes that the glyph's size.
  Pen& fit(float width, float height);

  std::vector<PathCommand> commands() const;
  GlyphSize size() const;

 private:
  struct Contour {
    std::vector<Edge> edges;
    bool hole = false;
  };

  Pen& map(double scaleX, double shear, double scaleY, Point offset);
  /// The least and the greatest corner of the ink.
  std::pair<Point, Point> bounds() const;

  std::vector<Contour> contours_;
  std::optional<GlyphSize> fitted_;
};

}  // namespace marlo::glyphs
