// Heads and flags share the head's anchor, so that they meet the stems. A rest's box starts at the origin of
// its staff, 29 units above the middle line.

#include "core/canvas/glyphs/type_case.h"

namespace marlo::glyphs {
namespace {

// Where the flags are attached: x for stems that go up and down, and the y at which a downward
// stem ends.
constexpr double kUpStemX = 9.2;
constexpr double kDownStemX = 0.7;
constexpr double kDownStemEnd = 29.3;

// y grows downwards, so the negative angle lifts the right side. The ink spans about x = 0.06 to
// 9.78, which puts both stem positions just inside its edges.
Pen head() { return Pen().ellipse(4.92, kHeadCentre, 5.1, 3.4, -24); }

/// A flag that hangs from the end of a stem at (0, 0).
Pen singleFlag() {
  return Pen().shape({{0, 0},
                      {0.5, 0},
                      {1.2, 5, 7.2, 7, 7.2, 13.6},
                      {7.2, 16, 6.5, 18.2, 5.5, 20},
                      {4.9, 19.7},
                      {5.6, 18, 6, 16.2, 6, 14.6},
                      {6, 10.4, 3, 7.4, 0, 6.6}});
}

Pen doubleFlag() {
  // At the stem this flag ends at y = 5 and its copy starts at 5.4, which leaves a thin gap
  // between them. The copy is 1.05 times as tall and reaches about 20.5.
  const Pen outer = Pen().shape({{0, 0},
                                 {0.5, 0},
                                 {1.2, 4.2, 7.1, 5.4, 7.1, 11},
                                 {7.1, 12.2, 6.8, 13.4, 6.3, 14.4},
                                 {5.7, 13.6},
                                 {6, 12.8, 6.1, 12.2, 6, 11.4},
                                 {5.8, 8, 3, 5.6, 0, 5}});
  return Pen(outer).add(Pen(outer).scale(1, 1.05).move(0, 5.4));
}

Pen quarterRest() {
  // The contour goes down the right side to the foot near (4, 39) and back up the left.
  return Pen().shape({{2.3, 18.5},
                      {7.4, 24.7},
                      {5.6, 26.6, 4.6, 27.8, 4.6, 29.2},
                      {4.6, 30.8, 6.2, 32.6, 7.9, 34.9},
                      {7.5, 35.3},
                      {5.4, 34, 3.2, 34.2, 3.2, 36.2},
                      {3.2, 37.2, 3.7, 38.1, 4.3, 39},
                      {3.8, 39.32},
                      {2, 37.8, 0.4, 36, 0.4, 34.3},
                      {0.4, 32.2, 2.8, 31.8, 5.2, 32.8},
                      {0.9, 27.4},
                      {2.6, 25.7, 3.7, 24.4, 3.7, 23},
                      {3.7, 21.6, 2.8, 20.2, 1.8, 18.9}});
}

/// A slanted stem with one hook in each space, from the space centred at `top` downwards.
Pen hookedRest(int hooks, double top) {
  constexpr double kSpace = 7.1, kLean = 0.25;
  // The foot lies 10.7 below the centre of the lowest hook, whatever the number of hooks. With x
  // fixed at 3.9 there, the lowest ball keeps its left edge at about 0.1, and more hooks only
  // extend the rest up and to the right.
  const double bottom = top + hooks * kSpace + 3.6;
  const auto stemX = [&](double y) { return 3.9 + (bottom - y) * kLean; };
  Pen pen;
  pen.stroke({{stemX(top - 1.6), top - 1.6, 0.8}, {stemX(bottom), bottom, 1.1}});
  for (int hook = 0; hook < hooks; ++hook) {
    // `x` is taken on the stem 1.6 above the centre of the space, and the ball and its curve are
    // placed from it. For one hook at 25.4 the foot is at 36.1 and `x` is 6.975.
    const double y = top + hook * kSpace, x = stemX(y - 1.6);
    pen.disc(x - 4.9, y - 0.3, 1.95)
        .shape({{x - 5.4, y + 1.55},
                {x - 3.4, y + 2.3, x - 1, y + 1.4, x, y + 0.2},
                {x - 0.2, y - 1.8},
                {x - 1.2, y + 0.2, x - 2.6, y + 1.1, x - 4, y + 0.6}});
  }
  return pen;
}

}  // namespace

void addNotesAndRests(TypeCase& glyphs) {
  using enum ElementId;
  glyphs[NoteHead] = head();
  // The hole is narrower and steeper than the head, so the rim is thick on two opposite sides and
  // thin at the others.
  glyphs[NoteHeadHalf] = head().ellipse(4.92, kHeadCentre, 4.3, 1.55, -31).cut();
  glyphs[NoteWhole].ellipse(5.8, kHeadCentre, 5.8, 3.7).ellipse(5.8, kHeadCentre, 3.2, 2.1, 55).cut();
  glyphs[NoteDead].line(1.1, 0.9, 8.8, 7.35, 1.3).line(1.1, 7.35, 8.8, 0.9, 1.3);
  glyphs[NoteTriangle].shape({{0.2, 7}, {4.8, 0}, {9.4, 7}});
  glyphs[NoteHarmonic]
      .shape({{0, kHeadCentre}, {4.9, 0}, {9.8, kHeadCentre}, {4.9, 8.25}})
      .shape({{2.3, 3.5}, {4.2, 1.9}, {7.5, 4.75}, {5.6, 6.35}})
      .cut();
  glyphs[Dot].disc(14.13, 4.13, 1.63);

  // The flag is scaled while its root is still at (0, 0), so that the root stays put; scaling
  // after the move would pull it off the stem.
  glyphs[SingleFlagDown] = singleFlag().scale(0.9, 1).move(kUpStemX, 0);
  glyphs[DoubleFlagDown] = doubleFlag().scale(0.9, 1).move(kUpStemX, 0);
  // flipY(0) turns the flag upwards about its root, and the move then sets the root at the stem's
  // end: it reaches from 29.3 up to 10.9.
  glyphs[SingleFlagUp] = singleFlag().scale(1, 0.92).flipY(0).move(kDownStemX, kDownStemEnd);
  glyphs[DoubleFlagUp] = doubleFlag().scale(1, 0.95).flipY(0).move(kDownStemX, kDownStemEnd - 2.41);

  glyphs[Rest4] = quarterRest();
  // 25.4 is the space just above the middle line, and each step of 7.1 is one space. Two hooks
  // fill 25.4 and 32.5; the longer rests start one or two spaces higher.
  glyphs[Rest8] = hookedRest(1, 25.4);
  glyphs[Rest16] = hookedRest(2, 25.4);
  glyphs[Rest32] = hookedRest(3, 18.3);
  glyphs[Rest64] = hookedRest(4, 18.3);
  glyphs[Rest128] = hookedRest(5, 11.2);
}

}  // namespace marlo::glyphs
