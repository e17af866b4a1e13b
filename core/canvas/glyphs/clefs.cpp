// A clef's box starts 30 units above the middle line; the bass clef's starts 7 above its F line.

#include "core/canvas/glyphs/type_case.h"

namespace marlo::glyphs {
namespace {

// The first stroke winds outwards from the inner curl and up to the tip at (12, 3.6). The second
// starts at that same knot and runs down the stem to the hook, so the two knots must stay equal.
// The shape thickens the corner where they meet.
Pen trebleClef() {
  return Pen()
      .stroke({{8.9, 40.7, 0.3, 205},
               {6.6, 36.9, 1.3, -90},
               {11.3, 32.3, 2.5, 0},
               {17.2, 38.3, 2.1, 90},
               {10.2, 44.6, 0.8, 180},
               {1.0, 35.2, 1.8, -90},
               {5.2, 25.9, 3.1, -45},
               {10.9, 20.3, 2.5, -47},
               {14.3, 11.2, 1.3, -90},
               {13.5, 6.3, 1.9, -110},
               {12.0, 3.6, 0.6, -125}})
      .stroke({{12.0, 3.6, 0.6, 140},
               {9.9, 6.9, 1.9, 112},
               {8.5, 13.4, 1.1, 90},
               {9.4, 21, 0.9, 80},
               {13.3, 44, 0.9, 81},
               {13.9, 50.4, 0.9, 90},
               {8.8, 55.5, 0.9, 180},
               {4.3, 52.2, 0.9, -100}})
      .shape({{12.0, 3.4}, {13.9, 7.8}, {13.2, 6.2, 10.8, 6.6, 9.6, 10}})
      .disc(6.6, 51.2, 2.85);
}

// The two small discs at y = 3.5 and 10.5 lie 3.5 on either side of the F line at 7.
Pen bassClef() {
  return Pen()
      .stroke({{1.0, 6.4, 1.0, -90},
               {7.0, 0.6, 1.0, 0},
               {13.2, 7.4, 3.9, 90},
               {9.2, 17.2, 2.1, 134},
               {0.4, 23.4, 0.5, 153}})
      .disc(3.3, 6.9, 2.8)
      .disc(17.9, 3.5, 1.45)
      .disc(17.9, 10.5, 1.45);
}

Pen altoClef() {
  // Upper half only. Its shape reaches down to 30.1, past the mirror line at 30, so the two halves
  // overlap from 29.9 to 30.1 and leave no seam.
  Pen half;
  half.stroke({{9.0, 19.2, 0.8, -90},
               {13, 16.2, 0.9, 0},
               {17.1, 21.8, 3.3, 90},
               {13.2, 27.7, 0.9, 180},
               {10.2, 26.6, 0.7, 215}})
      .disc(10.5, 19.6, 1.9)
      .shape({{5.4, 30.1},
              {5.4, 29.6},
              {7.6, 28.4, 8.8, 26.6, 9.3, 24.2},
              {9.8, 24.2},
              {10.6, 26.6},
              {9.6, 28.6, 8, 29.8, 6.4, 30.1}});
  // flipY changes a pen in place, so it works on a copy. The two bars come after the mirroring and
  // are centred on 30 themselves.
  return Pen(half).flipY(30).add(half).box(0, 15.7, 3.3, 44.3).box(4.7, 15.7, 5.7, 44.3);
}

Pen tabClef() {
  const Pen t = Pen().box(0.5, 0, 11.5, 1.7).box(4.8, 0, 7.2, 13.5);
  // The contour goes round both legs and back through the inner apex at (5.6, 2.8), so the gap
  // between the legs needs no cut.
  const Pen a = Pen()
                    .shape({{0, 13.5}, {4.8, 0}, {7.2, 0}, {12, 13.5}, {9.4, 13.5}, {5.6, 2.8}, {1.8, 13.5}})
                    .box(2.8, 8.4, 9, 9.9);
  const Pen b =
      Pen()
          .shape(
              {{1, 0}, {6, 0}, {11.4, 0, 11.8, 5.4, 8.2, 6.4}, {12.8, 7.2, 12.4, 13.5, 6.4, 13.5}, {1, 13.5}})
          .shape({{3.4, 1.5}, {5.6, 1.5}, {8.9, 1.5, 8.9, 5.7, 5.6, 5.7}, {3.4, 5.7}})
          .cut()
          .shape({{3.4, 7.2}, {5.9, 7.2}, {9.7, 7.2, 9.7, 12, 5.9, 12}, {3.4, 12}})
          .cut();
  // Each letter is 13.5 high with a gap of 2.5: after the last move they span 7.5 to 21, 23.5 to
  // 37 and 39.5 to 53.
  return Pen(t).add(Pen(a).move(0, 16)).add(Pen(b).move(0, 32)).move(0, 7.5);
}

/// A thick bar that rises to the right, as in the sharp and the natural; `y` is its middle.
Pen risingBar(double left, double right, double y) {
  // Each end is offset by `rise`, so the bar climbs 0.28 of its width in all: from 0.3 to 7.5 the
  // ends lie 1.008 below and above `y`.
  const double rise = (right - left) * 0.14, half = 1.15;
  return Pen().shape(
      {{left, y + rise - half}, {right, y - rise - half}, {right, y - rise + half}, {left, y + rise + half}});
}

Pen sharp() {
  return Pen()
      .box(1.8, 1.6, 2.7, 21.2)
      .box(5.1, 0.6, 6, 20.2)
      .add(risingBar(0.3, 7.5, 7.3))
      .add(risingBar(0.3, 7.5, 14.5));
}

Pen flat() {
  return Pen()
      .shape({{0.4, 0.6},
              {1.5, 0.6},
              {1.4, 11.4},
              {3.4, 9.2, 6.9, 9.6, 6.9, 12.5},
              {6.9, 15.2, 3.4, 16.8, 0.6, 19}})
      .shape({{1.4, 12.8}, {2.4, 10.9, 4.7, 10.6, 4.7, 12.7}, {4.7, 14.4, 3.2, 15.9, 1.4, 17.2}})
      .cut();
}

// The left stem ends inside the lower bar and the right stem starts at the upper one, which gives
// the open corners.
Pen natural() {
  return Pen()
      .box(1, 2.4, 1.9, 17.2)
      .box(5.1, 7, 6, 21.8)
      .add(risingBar(1, 6, 8.7))
      .add(risingBar(1, 6, 15.5));
}

}  // namespace

void addClefsAndAccidentals(TypeCase& glyphs) {
  using enum ElementId;
  glyphs[ClefTreble] = trebleClef();
  glyphs[ClefBass] = bassClef();
  glyphs[ClefAlto] = altoClef();
  glyphs[ClefTab] = tabClef();
  // Drawn straight into its entry, so the entry must be empty beforehand. Both bars are centred on
  // 30.
  glyphs[ClefPercussion].box(2, 22.9, 5, 37.1).box(8, 22.9, 11, 37.1);
  glyphs[Sharp] = sharp();
  glyphs[Flat] = flat();
  glyphs[Natural] = natural();
}

}  // namespace marlo::glyphs
