// Articulations, ornaments, playing marks and the hand.

#include "core/canvas/glyphs/type_case.h"

namespace marlo::glyphs {
namespace {

using enum ElementId;

// The rim is 0.9 wide at the sides and 0.8 at the top and bottom, so the radii must be larger than
// that. The smallest ring here, 1.7 by 1.6, keeps a hole with a radius of 0.8.
Pen ring(double x, double y, double radiusX, double radiusY) {
  return Pen().ellipse(x, y, radiusX, radiusY).ellipse(x, y, radiusX - 0.9, radiusY - 0.8).cut();
}

/// Two lines from the left that meet in a point at the right.
Pen accent() { return Pen().line(1, 1.2, 10.8, 4, 1.1).line(1, 6.8, 10.8, 4, 1.1); }

/// Two lines from above that meet in a point below.
Pen vee(double width, double height, double thickness) {
  // Round ends reach half the thickness past their knots. Pulling the knots in by that much keeps
  // the ink in the box: `vee(8, 13, 1)` runs from (0.5, 0.5) and (7.5, 0.5) to (4, 12.5).
  const double edge = thickness / 2;
  return Pen()
      .line(edge, edge, width / 2, height - edge, thickness)
      .line(width - edge, edge, width / 2, height - edge, thickness);
}

/// A zigzag of thin rising and thick falling strokes, 6 high and 5.4 a tooth.
Pen zigzag(int teeth) {
  // Each piece is 8.7 wide but the step is 5.4, so neighbours overlap and unite. The whole is 8.7
  // + 5.4 * (teeth - 1) wide: 14.1 for two teeth, 19.5 for three. No teeth give an empty pen.
  Pen pen;
  for (int tooth = 0; tooth < teeth; ++tooth) {
    pen.add(Pen()
                .shape({{0, 3.9},
                        {3.3, 0.2},
                        {6.2, 3.4},
                        {8.2, 1.3},
                        {8.7, 1.9},
                        {5.4, 5.6},
                        {2.5, 2.4},
                        {0.5, 4.5}})
                .move(5.4 * tooth, 0));
  }
  return pen;
}

/// One period of an upright wave, centred at x = 2.
Pen arpeggioWave() {
  // Starts and ends near x = 2.5 with almost the same heading, so that copies set below one
  // another read as one wave.
  return Pen().stroke({{2.6, 0.4, 0.7, 125},
                       {1.3, 2.6, 1.3, 80},
                       {2, 3.9, 2.1, 52},
                       {3.1, 6, 1.3, 90},
                       {2.5, 8.3, 0.7, 120}});
}

Pen turn() {
  // The half ends at (8, 3.7), where it is widest. The two flips turn a copy by 180 degrees about
  // that knot, which leaves the line of its heading unchanged, so the halves join smoothly.
  Pen half;
  half.stroke({{4, 6.4, 0.7, 170}, {0.9, 3.7, 0.9, -90}, {3.7, 1, 1.3, 0}, {8, 3.7, 2.1, 42}})
      .disc(4.2, 5.5, 1.25);
  return Pen(half).flipX(8).flipY(3.7).add(half);
}

void addArticulations(TypeCase& glyphs) {
  glyphs[Fermata]
      .shape({{0, 12.5}, {0, 1.6, 14.4, 1.6, 14.4, 12.5}, {13.7, 12.5}, {12.8, 4.4, 1.6, 4.4, 0.7, 12.5}})
      .disc(7.2, 11.1, 1.45);
  glyphs[Accent] = accent();
  // The first accent is mirrored before the second is added; a later flip would turn both. The
  // points end up at x = 0.7 and 23.3.
  glyphs[Espressivo] = accent().flipX(5.75).add(accent().move(12.5, 0));
  glyphs[Breathe].disc(2.1, 2.1, 2).stroke({{3.3, 2, 1.6, 85}, {2.8, 5.2, 1, 120}, {0.9, 7.3, 0.4}});
  glyphs[MarcatoUp].shape({{0, 8}, {3.3, 0}, {6.8, 8}, {4.7, 8}, {2.7, 3.6}, {0.9, 8}});
  // Copies the entry filled just above, so the order matters. Flipping about the middle of the
  // box, (3.4, 4), keeps it in place and moves the thick leg to the left.
  glyphs[MarcatoDown] = Pen(glyphs[MarcatoUp]).flipY(4).flipX(3.4);
  glyphs[StaccatissimoUp].shape({{0, 2.6}, {0.4, 1.6, 2.6, 1.6, 3, 2.6}, {1.5, 8.4}});
  glyphs[StaccatissimoDown] = Pen(glyphs[StaccatissimoUp]).flipY(4.2);
  glyphs[ArpeggioWave] = arpeggioWave();
  glyphs[ArpeggioTop].shape({{4.4, 0}, {7.6, 6}, {4.4, 4.8}, {1.2, 6}}).line(4.4, 4, 4.6, 6.8, 0.9);
  glyphs[ArpeggioBottom].shape({{3.9, 9}, {7.1, 3}, {3.9, 4.2}, {0.7, 3}}).line(4, 0.5, 3.9, 5, 0.9);
  glyphs[Vibrato] = zigzag(4).scale(0.8, 1.04);
}

void addOrnaments(TypeCase& glyphs) {
  const Pen wave = zigzag(3).scale(0.85, 1);
  const Pen hookBelow = Pen().stroke({{0.4, 4.1, 0.7, 125}, {0, 6.4, 0.9}, {2.8, 8.8, 0.7}});
  const Pen hookAbove = Pen().stroke({{0.4, 4.1, 0.7, -140}, {-0.5, 0.8, 0.9}, {2.4, -2.4, 0.7}});
  // Takes the hook by value, leaving the shared one unchanged. The half turn about (8.3, 2.9)
  // matches the wave, whose left tip at y = 3.9 corresponds to a right tip at 1.9. It also swaps
  // the sides: the hook below ends up above.
  const auto atEnd = [](Pen hook) { return hook.flipX(8.3).flipY(2.9); };
  // `x` is given before the final move. That move brings the top of the bar from -1.5 to 0 and
  // makes room on the left for a hook. For two teeth, 7.05 is half the width of 14.1.
  const auto struck = [](Pen pen, double x) { return pen.box(x - 0.4, -1.5, x + 0.4, 7.3).move(1, 1.5); };
  glyphs[Prall] = zigzag(2);
  glyphs[PrallPrall] = wave;
  glyphs[PrallUp] = Pen(wave).add(atEnd(hookBelow)).move(0, 3.4);
  glyphs[PrallDown] = Pen(wave).add(atEnd(hookAbove));
  glyphs[UpPrall] = Pen(wave).add(hookBelow).move(1, 0);
  glyphs[DownPrall] = Pen(wave).add(hookAbove).move(1, 3);
  glyphs[LinePrall] = Pen(wave).move(0, 10).box(0, 1, 0.8, 14.2);
  glyphs[Mordent] = struck(zigzag(2), 7.05);
  glyphs[PrallMordent] = struck(wave, 10.6);
  glyphs[UpMordent] = struck(Pen(wave).add(hookBelow), 10.6);
  // The hook above rises to -2.4, higher than the bar, so this one needs 1.5 more than `struck`
  // gives.
  glyphs[DownMordent] = struck(Pen(wave).add(hookAbove), 10.6).move(0, 1.5);
  glyphs[Turn] = turn();
  glyphs[ReverseTurn] = turn().flipX(8);
}

Pen pedalRelease() {
  Pen pen = ring(5.5, 5.5, 1.7, 1.6);
  for (int petal = 0; petal < 8; ++petal) {
    // The angle here is in radians and the tilt of the ellipse in degrees; both step by an eighth
    // of a turn, so each petal points outwards. It spans 1.7 to 5.5 from the centre: from the edge
    // of the ring to that of an 11 by 11 box.
    const Point tip = Point(5.5, 5.5) + std::polar(3.6, petal * 0.7854);
    pen.ellipse(tip.real(), tip.imag(), 1.9, 0.85, petal * 45);
  }
  return pen;
}

void addPlayingMarks(TypeCase& glyphs) {
  glyphs[Upbow] = vee(8, 13, 1).move(1, 3);
  glyphs[Downbow].box(1.5, 3, 10.5, 6.4).box(1.5, 3, 2.4, 12).box(9.6, 3, 10.5, 12);
  glyphs[Flageolet] = ring(4, 5.5, 3, 3);
  glyphs[SnapPizzicato] = ring(5, 8.5, 3.8, 3.8).line(5, 1, 5, 8.2, 0.9);
  glyphs[Open] = ring(3, 5, 2.7, 3.7);
  // The slash stays visible inside the ring: the hole takes away one layer of ink, and the line
  // adds one again.
  glyphs[HalfOpen] = ring(4, 6.5, 2.7, 3.7).line(0.8, 11, 7.2, 2, 0.8);
  glyphs[LeftHeel].stroke(
      {{0.9, 0.6, 1.1, 90}, {0.9, 5, 1.1, 90}, {4, 8.2, 1.1, 0}, {7.1, 5, 1.1, -90}, {7.1, 0.6, 1.1, -90}});
  // Mirrors the entry just filled, so it must come after it.
  glyphs[RightHeel] = Pen(glyphs[LeftHeel]).flipY(5);
  glyphs[LeftToe] = vee(6.6, 9.5, 1.1);
  glyphs[RightToe] = vee(6.6, 9.5, 1.1).flipY(6);
  glyphs[PedalOff] = pedalRelease();
}

}  // namespace

// Each group reads back only entries that it has filled itself, so the three calls don't depend on
// one another's order.
void addMarks(TypeCase& glyphs) {
  addArticulations(glyphs);
  addOrnaments(glyphs);
  addPlayingMarks(glyphs);
}

// Five tapering strokes without headings, so each bends as its three knots suggest. The closed
// shape covers their roots, and the overlaps unite. The longest stroke starts its tip at y = -1,
// so the ink reaches above the origin.
Pen hand() {
  return Pen()
      .stroke({{8.6, 15.6, 4.2}, {12.4, 12.8, 2.9}, {15.1, 9.9, 2.3}})
      .stroke({{8.9, 9.6, 2.8}, {10.1, 4.8, 2.4}, {11.15, 0.7, 2.1}})
      .stroke({{6.5, 9, 2.7}, {6.45, 3.6, 2.4}, {6.33, -1, 2.1}})
      .stroke({{4.3, 9.4, 2.5}, {3.6, 4.6, 2.3}, {3, 0.2, 2.05}})
      .stroke({{2.6, 11, 2.4}, {1.2, 7, 2.1}, {0.1, 3.4, 1.95}})
      .shape({{1.4, 10.8},
              {3, 7.4, 8, 6.8, 10.3, 8.8},
              {10.2, 10.6, 10.2, 11.8, 11.2, 12.1},
              {10.4, 17.2},
              {9.8, 17.6, 9.4, 18, 9.3, 18.5},
              {3.4, 18.5},
              {3.2, 16.4, 1.9, 15, 1.4, 10.8}});
}

}  // namespace marlo::glyphs
