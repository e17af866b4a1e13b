// The italic letters of dynamics, trills and the pedal. They are drawn upright and then slanted.

#include "core/canvas/glyphs/type_case.h"

namespace marlo::glyphs {
namespace {

// Sideways shift per unit of height above the base line: with a base line at 9, a point at y = 0
// moves 2.88 to the right, and one at y = 13 moves 1.28 to the left.
constexpr double kSlant = 0.32;

/// The hairline that leads into the stem at `x`.
Pen entry(double x) { return Pen().stroke({{x - 3, 3.2, 0.5, -70}, {x - 1, 0.5, 0.8, 0}, {x, 2.2, 2, 90}}); }

// Starts at y = 2 after an `entry`, whose last knot at 2.2 is 2 wide, so the hairline runs into
// the stem without a gap.
Pen stem(double x, double top, double bottom) { return Pen().box(x - 1.1, top, x + 1.1, bottom); }

Pen letterF() {
  // Only the upper hook is drawn. Flipping a copy about x = 0 and then y = 9.67 is a half turn,
  // which supplies the lower hook; the crossbar is added afterwards so that it appears once.
  Pen half;
  half.stroke({{0, 9.67, 3.1, -90}, {0.2, 4.6, 2.4, -84}, {3, 0.4, 0.7, 0}, {4.7, 1.8, 0.6, 90}})
      .disc(3.8, 2.2, 1.2);
  return Pen(half).flipX(0).flipY(9.67).add(half).box(-3.8, 5.2, 4, 6.2).slant(kSlant, 9.67);
}

// The second arch is the first one moved 4 to the right, but its stroke runs on down as the third
// stem and into the closing hairline. That stem therefore has no `stem` call.
Pen letterM() {
  return entry(3)
      .add(stem(3, 2, 9))
      .add(stem(7, 2.4, 9))
      .stroke({{3.8, 3.4, 0.5, -75}, {5.9, 0.5, 0.9, 0}, {7, 2.5, 2.2, 90}})
      .stroke({{7.8, 3.4, 0.5, -75},
               {9.9, 0.5, 0.9, 0},
               {11, 2.5, 2.2, 90},
               {11, 7, 2.2, 90},
               {12, 8.7, 0.8, 0},
               {13.9, 6.2, 0.5, -70}})
      .slant(kSlant, 9);
}

// The stem passes the base line at 9 and overlaps the foot bar by 0.4. The slant pushes everything
// below 9 to the left.
Pen letterP() {
  return entry(3)
      .add(stem(3, 2, 12.6))
      .box(0.2, 12.2, 5.8, 13)
      .stroke({{3.8, 3.4, 0.5, -75},
               {6.7, 0.5, 0.9, 0},
               {8.7, 4, 2.5, 90},
               {5.8, 8.6, 0.7, 180},
               {3.9, 7, 0.6, -110}})
      .slant(kSlant, 9);
}

Pen letterR() {
  return entry(3)
      .add(stem(3, 2, 9))
      .stroke({{3.8, 3.6, 0.5, -78}, {6.2, 0.5, 0.8, 0}})
      .disc(6.4, 1.5, 1.35)
      .slant(kSlant, 9);
}

// The diagonal shares its ends with the two horizontal strokes, so a change to one of these knots
// has to be made in both places.
Pen letterZ() {
  return Pen()
      .stroke({{0.5, 2.6, 0.5, -80}, {1.8, 1, 1.8, 0}, {4.4, 1.2, 1.6, 0}, {6.2, 0.4, 0.6, -40}})
      .line(6.2, 0.5, 0.4, 8.3, 0.8)
      .stroke({{0.4, 8.3, 0.6, -40}, {2, 7.4, 1.6, 5}, {4.8, 8, 1.8, 0}, {6.6, 6, 0.6, -90}})
      .disc(6, 5.7, 0.9)
      .slant(0.22, 9);
}

Pen letterS() {
  return Pen()
      .stroke({{5, 1.8, 0.5, -100},
               {3.1, 0.35, 0.7, 180},
               {1.3, 2.2, 1.5, 90},
               {3, 4.3, 2.2, 38},
               {4.7, 6.5, 1.6, 90},
               {2.6, 8.5, 0.7, 180},
               {0.4, 6.9, 0.5, -95}})
      .disc(4.5, 2, 0.85)
      .disc(1.1, 6.7, 0.95)
      .slant(0.2, 9);
}

// Both letters are slanted about y = 9 before they are placed, so they share a base line.
// `letterR` is used here without `fit`, which would shift and stretch it. The last move brings the
// top knot of the t from -3.4 to 3.
Pen trill() {
  const Pen t = Pen()
                    .stroke({{3, -3.4, 1.5, 90}, {3, 6.6, 2.2, 90}, {4.4, 8.7, 0.8, 0}, {7, 6, 0.5, -65}})
                    .box(0, 0.2, 6, 1)
                    .slant(kSlant, 9);
  return letterR().move(5.4, 0).add(t).move(0, 6.4);
}

// Not slanted: the lean is in the knots. The last long stroke ends in a knot without a heading,
// which comes out at about -156 degrees, the mirror of -135 about the chord.
Pen pedal() {
  return Pen()
      .stroke({{3.6, 6.4, 0.5, 170},
               {1, 4, 1.2, -90},
               {7, 0.6, 0.8, 0},
               {11, 3.6, 1.8, 90},
               {7.6, 6.8, 0.5, 180}})
      .stroke({{7, 1.6, 0.8, 110}, {5.6, 7.6, 2, 100}, {1.2, 13, 0.6, 160}})
      .stroke({{1.2, 13, 0.6, -50},
               {3.8, 11.7, 0.9, 5},
               {8, 12.8, 1.4, 0},
               {14.2, 8.2, 0.6, -65},
               {13, 6.7, 0.7, 180},
               {11, 9.8, 1.8, 90},
               {13.6, 12.9, 0.9, 0},
               {16.6, 11, 0.5, -45}})
      .stroke({{21.4, 7.4, 0.5, -150},
               {19.6, 6.9, 0.7, 180},
               {17, 10.2, 1.8, 90},
               {19.3, 12.9, 0.8, 0},
               {22, 8.6, 1.7, -90},
               {19.8, 4, 1.3, -135},
               {16.6, 1.8, 0.5}})
      .disc(25, 12.2, 1.05);
}

}  // namespace

void addLetters(TypeCase& glyphs) {
  using enum ElementId;
  // `fit` puts the corner of the ink at (0, 0) and fixes the size. The trill and the pedal skip
  // it, so they keep their offsets and their size is measured from the ink.
  glyphs[DynamicF] = letterF().fit(16.11f, 19.34f);
  glyphs[DynamicM] = letterM().fit(14.85f, 9.15f);
  glyphs[DynamicP] = letterP().fit(14.65f, 13.09f);
  glyphs[DynamicR] = letterR().fit(9.48f, 9.15f);
  glyphs[DynamicZ] = letterZ().fit(8.55f, 8.82f);
  glyphs[DynamicS] = letterS().fit(6.55f, 8.73f);
  glyphs[Trill] = trill();
  glyphs[PedalOn] = pedal();
}

}  // namespace marlo::glyphs
