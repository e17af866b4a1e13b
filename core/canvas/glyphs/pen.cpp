/*
 * Turns strokes and shapes into closed contours, and these into path commands. A stroke becomes an
 * outline as soon as it is drawn: each knot gets a direction, then a point on either side, and
 * curves join these points. From then on a stroke is a contour like the others, so moving, scaling
 * and slanting just map points, and scaling changes its thickness too. Which way a contour runs
 * doesn't matter until `commands`, which turns solids one way and holes the other.
 */
#include "core/canvas/glyphs/pen.h"

#include <algorithm>
#include <numbers>

namespace marlo::glyphs {
namespace {

// Multiplying by this turns a vector from right to down, a quarter turn clockwise on the page.
constexpr Point kQuarterTurn{0, 1};

// The vector must not be zero, so neighbouring knots of a stroke have to differ.
Point unit(Point vector) { return vector / std::abs(vector); }

Point headingOf(double degrees) { return std::polar(1.0, degrees * std::numbers::pi / 180); }

/// The direction at each knot: that of the circle through it and its neighbours.
std::vector<Point> directions(const std::vector<Knot>& knots) {
  // Needs at least two knots, since chord(0) reads the second one.
  const size_t last = knots.size() - 1;
  const auto chord = [&](size_t from) { return knots[from + 1].at - knots[from].at; };
  // With two knots and no headings, this first value survives and the stroke is straight.
  std::vector<Point> result(knots.size(), unit(chord(0)));
  for (size_t i = 0; i <= last; ++i) {
    if (knots[i].heading) {
      result[i] = headingOf(*knots[i].heading);
    } else if (i > 0 && i < last) {
      // std::norm is the squared length, so each chord's direction is weighted by one over its
      // length and the nearer neighbour counts more. Chords (1, 0) and (0, 2) give (1, 0.5), about
      // 27 degrees, the tangent of the circle through the three knots.
      result[i] = unit(chord(i - 1) / std::norm(chord(i - 1)) + chord(i) / std::norm(chord(i)));
    }
  }
  // A free end mirrors its neighbour's direction about their chord, which makes that piece an arc.
  const auto mirrored = [](Point direction, Point axis) {
    return std::conj(direction / unit(axis)) * unit(axis);
  };
  // Runs after the loop because it needs the neighbour's final direction.
  if (!knots[0].heading) result[0] = mirrored(result[1], chord(0));
  if (!knots[last].heading) result[last] = mirrored(result[last - 1], chord(last - 1));
  return result;
}

/// How fast the stroke widens at a knot; 0 where it is at its widest or thinnest.
double swelling(const std::vector<Knot>& knots, size_t i) {
  const auto rate = [&](size_t from) {
    return (knots[from + 1].width - knots[from].width) / std::abs(knots[from + 1].at - knots[from].at);
  };
  // An end knot has one piece, so both rates are taken from it and the result is that piece's
  // rate.
  const double before = rate(i == 0 ? 0 : i - 1);
  const double after = rate(std::min(i, knots.size() - 2));
  // The harmonic mean stays near the smaller rate: 0.2 and 0.6 give 0.3. Rates of opposite sign,
  // or a zero, give 0, so the width levels out there.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// A point on the outline and the direction of travel there, as a unit vector: `join` scales it to
// get the handle.
struct Pose {
  Point at;
  Point direction;
};

/// The curve between two poses that is an arc of a circle where one fits.
Edge join(const Pose& from, const Pose& to) {
  const Point chord = to.at - from.at;
  const auto handle = [&](Point own, Point other) {
    // A circular arc needs handles of 2 / (3 * (1 + cos)) of the chord, with the angle between
    // tangent and chord. A straight piece gives a third, a half circle two thirds, which is also
    // the upper limit. Unequal angles are blended 0.4 to 0.6. The chord must not be zero, so
    // stroke ends need a width.
    const double bend = 0.4 * unit(own / chord).real() + 0.6 * unit(other / chord).real();
    return own * std::abs(chord) * 2.0 / (3 * std::max(1 + bend, 1.0));
  };
  return {from.at + handle(from.direction, to.direction), to.at - handle(to.direction, from.direction),
          to.at};
}

/// Points along a contour, close enough to measure it.
std::vector<Point> flatten(const std::vector<Edge>& edges) {
  constexpr int kSteps = 16;
  std::vector<Point> points;
  for (const Edge& edge : edges) {
    // The first edge only marks the starting point, so it has no earlier point to start from.
    const Point start = points.empty() ? edge.end : points.back();
    for (int step = 1; edge.curved && step < kSteps; ++step) {
      const double t = static_cast<double>(step) / kSteps, u = 1 - t;
      points.push_back(u * u * u * start + 3 * u * t * (u * edge.handle1 + t * edge.handle2) +
                       t * t * t * edge.end);
    }
    points.push_back(edge.end);
  }
  return points;
}

bool runsClockwise(const std::vector<Edge>& edges) {
  const std::vector<Point> points = flatten(edges);
  // Sums to twice the signed area, closing the contour through the modulo. As y grows downwards,
  // clockwise is positive: the box from (0, 0) to (2, 1), drawn from its top left to the right,
  // gives 4.
  double area = 0;
  for (size_t i = 0; i < points.size(); ++i)
    area += (std::conj(points[i]) * points[(i + 1) % points.size()]).imag();
  return area > 0;
}

std::vector<Edge> reversed(const std::vector<Edge>& edges) {
  std::vector<Edge> result = {{edges.back().end.real(), edges.back().end.imag()}};
  for (size_t i = edges.size() - 1; i > 0; --i) {
    // Walked backwards, an edge ends where its predecessor ended and its handles swap. This
    // constructor marks the edge as curved, so the flag is copied to keep lines straight.
    result.emplace_back(edges[i].handle2, edges[i].handle1, edges[i - 1].end).curved = edges[i].curved;
  }
  return result;
}

PathCommand command(int kind, Point first, Point second = {}, Point third = {}) {
  const std::complex<float> a(first), b(second), c(third);
  return {static_cast<float>(kind), a.real(), a.imag(), b.real(), b.imag(), c.real(), c.imag()};
}

}  // namespace

Pen& Pen::stroke(const std::vector<Knot>& knots) {
  // The contour runs up one side of the stroke and back down the other.
  const std::vector<Point> along = directions(knots);
  // Pose i lies on one side of knot i and pose 2n - 1 - i on the other, with its direction
  // reversed, so that walking the list goes round the stroke.
  std::vector<Pose> poses(2 * knots.size(), Pose{});
  for (size_t i = 0; i < knots.size(); ++i) {
    const Point across = along[i] * kQuarterTurn;
    const Point spread = across * swelling(knots, i) / 2.0;
    // Where the stroke widens, its sides spread away from the centre line, each by half the rate:
    // at 0.2 per unit, a heading of (1, 0) becomes (1, 0.1) on this side.
    poses[i] = {knots[i].at + across * knots[i].width / 2.0, unit(along[i] + spread)};
    poses[poses.size() - 1 - i] = {knots[i].at - across * knots[i].width / 2.0, -unit(along[i] - spread)};
  }
  std::vector<Edge> edges = {{poses[0].at.real(), poses[0].at.imag()}};
  // The joins across the first and the last knot make the round ends. Two knots give four curves:
  // two sides and two caps.
  for (size_t i = 0; i < poses.size(); ++i) edges.push_back(join(poses[i], poses[(i + 1) % poses.size()]));
  contours_.push_back({edges});
  return *this;
}

Pen& Pen::line(double x1, double y1, double x2, double y2, double width) {
  return stroke({{x1, y1, width}, {x2, y2, width}});
}

Pen& Pen::shape(std::initializer_list<Edge> edges) {
  contours_.push_back({edges});
  return *this;
}

Pen& Pen::box(double left, double top, double right, double bottom) {
  return shape({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

Pen& Pen::ellipse(double x, double y, double radiusX, double radiusY, double degrees) {
  // The usual handle length for a quarter circle, as a fraction of the radius.
  constexpr double kHandle = 0.5523;
  const Point centre(x, y);
  Point from = headingOf(degrees) * radiusX;
  Point to = headingOf(degrees + 90) * radiusY;
  std::vector<Edge> edges = {{x + from.real(), y + from.imag()}};
  for (int quarter = 0; quarter < 4; ++quarter) {
    edges.emplace_back(centre + from + kHandle * to, centre + to + kHandle * from, centre + to);
    // Moves on a quarter: the old `to` becomes `from`, and the old `from`, negated, becomes `to`.
    from = -from;
    std::swap(from, to);
  }
  contours_.push_back({edges});
  return *this;
}

Pen& Pen::cut() {
  // Needs a contour to be there already, and marks just that one, so it has to follow its shape
  // directly.
  contours_.back().hole = true;
  return *this;
}

Pen& Pen::add(const Pen& other) {
  // Holes stay holes, but a size set by `fit` on the other pen isn't taken over.
  contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
  return *this;
}

Pen& Pen::map(double scaleX, double shear, double scaleY, Point offset) {
  for (Contour& contour : contours_) {
    for (Edge& edge : contour.edges) {
      for (Point* point : {&edge.handle1, &edge.handle2, &edge.end}) {
        *point = Point(scaleX * point->real() + shear * point->imag(), scaleY * point->imag()) + offset;
      }
    }
  }
  return *this;
}

Pen& Pen::fit(float width, float height) {
  const auto [least, greatest] = bounds();
  const Point extent = greatest - least;
  // Later moves or scalings don't change this size, so `fit` belongs at the end. The ink must have
  // some width and height, as both are divided by.
  fitted_ = {width, height};
  return move(-least.real(), -least.imag()).scale(width / extent.real(), height / extent.imag());
}

std::pair<Point, Point> Pen::bounds() const {
  Point least = contours_.empty() ? Point() : contours_[0].edges[0].end;
  Point greatest = least;
  for (const Contour& contour : contours_) {
    // Measures points on the curves, since handles can lie outside the ink. An empty pen gives (0,
    // 0) twice.
    for (const Point point : flatten(contour.edges)) {
      least = {std::min(least.real(), point.real()), std::min(least.imag(), point.imag())};
      greatest = {std::max(greatest.real(), point.real()), std::max(greatest.imag(), point.imag())};
    }
  }
  return {least, greatest};
}

GlyphSize Pen::size() const {
  // Without `fit` the size runs from the origin, not from the ink's left edge: a disc of radius
  // 1.63 at (14.13, 4.13) is 15.76 by 5.76.
  const std::complex<float> corner(bounds().second);
  return fitted_.value_or(GlyphSize{corner.real(), corner.imag()});
}

// Solids end up clockwise and holes anticlockwise, so a mirrored contour, which runs the other
// way, still comes out right.
std::vector<PathCommand> Pen::commands() const {
  std::vector<PathCommand> result;
  for (const Contour& contour : contours_) {
    // Under the non-zero rule, contours that run the same way unite and one that runs against them cuts.
    const auto edges = runsClockwise(contour.edges) == contour.hole ? reversed(contour.edges) : contour.edges;
    for (const Edge& edge : edges) {
      const int straight = &edge == &edges.front() ? PathCommand::kMove : PathCommand::kLine;
      result.push_back(edge.curved ? command(PathCommand::kCurve, edge.handle1, edge.handle2, edge.end)
                                   : command(straight, edge.end));
    }
  }
  return result;
}

}  // namespace marlo::glyphs
