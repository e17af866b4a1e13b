// Writes every glyph at its anchor on a staff, as SVG:
//   glyph-sheet | rsvg-convert --zoom 3 -o docs/glyphs.png

#include <initializer_list>
#include <iostream>

#include "tests/support/svg/svg_canvas.h"

namespace {

using Canvas = marlo::AbstractCanvas;
using Routine = void (Canvas::*)(float x, float y, float s);

// The rows below are laid out by hand against this size: a longer row or another staff has to be
// checked against it, as nothing wraps or grows.
constexpr int kWidth = 620;
constexpr int kHeight = 500;
constexpr int kMargin = 10;

/// Fills staves from left to right. Heights are given from the origin of the current staff.
class Sheet {
 public:
  explicit Sheet(Canvas& target) : canvas(target) {}

  // Starts a row 72 units below the last one and puts the cursor back at 20, ten units inside the
  // left end of the staff. The staff itself runs from 10 to 610.
  void newStaff() {
    x = 2 * kMargin;
    y += 72;
    canvas.drawStaff(kMargin, y, 1, kWidth - 2 * kMargin);
  }

  // Draws each glyph at the cursor and then moves it, so the cursor ends up past the last one,
  // ready for the next call. An advance of 0 stacks the glyphs on one spot, which is how drawNotes
  // builds a note from head, dot and flag.
  void put(std::initializer_list<Routine> routines, float height, float advance) {
    for (const Routine routine : routines) {
      (canvas.*routine)(x, y + height, 1);
      x += advance;
    }
  }

  /// A quarter note in the third space with each mark above it, `dx` from the middle of the head.
  void putMarks(std::initializer_list<Routine> marks, float dx, float height) {
    // Each mark gets its own note, and the 4.5 moves from the left edge of the head to its middle
    // before dx is added.
    for (const Routine mark : marks) {
      canvas.drawNoteHead(x, y + 21, 1);
      canvas.drawLeftStem(x, y + 21, 1, 0);
      (canvas.*mark)(x + 4.5f + dx, y + height, 1);
      x += 33;
    }
  }

  // Public, like the cursor, because routines with other parameters than Routine are called on it
  // directly; the caller then moves x itself.
  Canvas& canvas;
  float x = 0;
  // The first newStaff adds 72, which puts the top staff at 6. Nothing should be drawn before that
  // call, since the origin still lies above the sheet.
  float y = -66;
};

void drawSignatures(Sheet& sheet) {
  sheet.newStaff();
  // Drawn before the clefs because put moves the cursor: this 8 belongs under the treble clef, the
  // first in the row.
  sheet.canvas.drawClefTransposition(sheet.x + 6, sheet.y + 54.5f, 1, 8);
  sheet.put(
      {&Canvas::drawClefTreble, &Canvas::drawClefAlto, &Canvas::drawClefTenor, &Canvas::drawClefPercussion},
      -1.5f, 28);
  sheet.put({&Canvas::drawClefBass}, 14.5f, 30);
  sheet.put({&Canvas::drawClefTab}, -2, 28);
  // Each accidental stands 10 units before a note head at the same height, so their alignment can
  // be judged.
  for (const Routine accidental :
       {&Canvas::drawAccidentalSharp, &Canvas::drawAccidentalFlat, &Canvas::drawAccidentalNatural}) {
    sheet.put({accidental}, 24, 10);
    sheet.put({&Canvas::drawNoteHead}, 24, 18);
  }
  sheet.put({&Canvas::drawTimeCommon}, 21, 20);
  sheet.put({&Canvas::drawTimeCutCommon}, 18, 24);
  // The lower digit counts down while the upper one counts up, 0 over 9, then 1 over 8, so both
  // positions show all ten digits.
  for (unsigned digit = 0; digit <= 9; ++digit, sheet.x += 16) {
    sheet.canvas.drawTimeN(digit, sheet.x, sheet.y + 14, 1);
    sheet.canvas.drawTimeN(9 - digit, sheet.x, sheet.y + 28, 1);
  }
  // Ten steps of 10 end this row at 578, still inside the staff's right end at 610.
  for (unsigned digit = 0; digit <= 9; ++digit, sheet.x += 10) {
    sheet.canvas.drawTabN(digit, sheet.x, sheet.y + 1, 1);
    sheet.canvas.drawClefTransposition(sheet.x, sheet.y + 47, 1, digit);
  }
}

void drawNotes(Sheet& sheet) {
  Canvas& canvas = sheet.canvas;
  sheet.newStaff();
  sheet.put({&Canvas::drawNoteWhole}, 21, 24);
  // Every head appears twice, first with a right stem and then with a left one, to show how both
  // stems meet it. The stem has to come first, as put moves the cursor past the head.
  for (const Routine head : {&Canvas::drawNoteHeadHalf, &Canvas::drawNoteHead, &Canvas::drawNoteDead,
                             &Canvas::drawNoteHarmonic, &Canvas::drawNoteTriangle}) {
    canvas.drawRightStem(sheet.x, sheet.y + 28, 1, 0);
    sheet.put({head}, 28, 18);
    canvas.drawLeftStem(sheet.x, sheet.y + 17, 1, 0);
    sheet.put({head}, 17, 18);
  }
  for (const Routine flag : {&Canvas::drawNoteSingleFlagDown, &Canvas::drawNoteDoubleFlagDown}) {
    canvas.drawRightStem(sheet.x, sheet.y + 35, 1, 0);
    // The advance of 0 keeps the three glyphs on the stem just drawn; the step to the next note
    // follows separately.
    sheet.put({&Canvas::drawNoteHead, &Canvas::drawDot, flag}, 35, 0);
    sheet.x += 26;
  }
  for (const Routine flag : {&Canvas::drawNoteSingleFlagUp, &Canvas::drawNoteDoubleFlagUp}) {
    canvas.drawLeftStem(sheet.x, sheet.y + 3, 1, 0);
    canvas.drawStaffExtender(sheet.x, sheet.y, -1, 1, 1);
    sheet.put({&Canvas::drawNoteHead, flag}, 3, 0);
    sheet.x += 24;
  }
  // These two take an extra flag and so do not fit Routine. They stand 22 units apart, and the
  // cursor then skips both columns at once.
  canvas.drawRestWhole(sheet.x, sheet.y, false, 1);
  canvas.drawRest2(sheet.x + 22, sheet.y, false, 1);
  sheet.x += 44;
  sheet.put({&Canvas::drawRest4, &Canvas::drawRest8, &Canvas::drawRest16, &Canvas::drawRest32,
             &Canvas::drawRest64, &Canvas::drawRest128},
            0, 22);
  // Mode 0 passes false for both flags, mode 1 sets the first and mode 2 the second.
  for (int mode = 0; mode < 3; ++mode, sheet.x += 18)
    canvas.drawArpeggio(sheet.x + 6, sheet.y + 10, sheet.y + 46, mode == 1, mode == 2, 1);
}

void drawMarks(Sheet& sheet) {
  // The calls share one row because the cursor carries over between them; a new call is needed
  // only where the offset or the height changes. The fifteen marks at 33 units each end at 515.
  sheet.newStaff();
  sheet.putMarks({&Canvas::drawNoteFermata}, -7, -3);
  sheet.putMarks({&Canvas::drawNoteAccent}, -6, 3);
  sheet.putMarks({&Canvas::drawNoteEspressivo}, -12, 3);
  sheet.putMarks({&Canvas::drawNoteBreathe}, 10, 3);
  sheet.putMarks({&Canvas::drawNoteMarcatoUp, &Canvas::drawNoteMarcatoDown}, -3, 3);
  sheet.putMarks({&Canvas::drawNoteStaccatissimoUp, &Canvas::drawNoteStaccatissimoDown}, -1, 3);
  sheet.putMarks({&Canvas::drawNoteStaccato, &Canvas::drawNoteTenuto, &Canvas::drawNotePortatoUp,
                  &Canvas::drawNotePortatoDown},
                 0, 6);
  sheet.putMarks({&Canvas::drawVibrato}, -10, 3);
  sheet.putMarks({&Canvas::drawInstrumentSpecificPedalOn, &Canvas::drawInstrumentSpecificPedalOff}, -8, -3);

  sheet.newStaff();
  sheet.putMarks(
      {&Canvas::drawOrnementPrall, &Canvas::drawOrnementPrallUp, &Canvas::drawOrnementPrallDown,
       &Canvas::drawOrnementUpPrall, &Canvas::drawOrnementDownPrall, &Canvas::drawOrnementPrallPrall,
       &Canvas::drawOrnementPrallMordent, &Canvas::drawOrnementMordent, &Canvas::drawOrnementUpMordent,
       &Canvas::drawOrnementDownMordent, &Canvas::drawOrnementTurn, &Canvas::drawOrnementReverseTurn},
      0, 0);
  sheet.putMarks({&Canvas::drawOrnementLinePrall, &Canvas::drawOrnementTrill}, 0, -7);

  sheet.newStaff();
  sheet.putMarks({&Canvas::drawInstrumentSpecificUpbow, &Canvas::drawInstrumentSpecificDownbow,
                  &Canvas::drawInstrumentSpecificFlageolet, &Canvas::drawInstrumentSpecificSnappizzicato,
                  &Canvas::drawInstrumentSpecificOpen, &Canvas::drawInstrumentSpecificHalfOpen,
                  &Canvas::drawInstrumentSpecificLheel, &Canvas::drawInstrumentSpecificRheel,
                  &Canvas::drawInstrumentSpecificLtoe, &Canvas::drawInstrumentSpecificRtoe},
                 0, -4);
  // Dynamics are given as text, so they bypass put. The ten marks before them end at 350, and six
  // steps of 42 bring the row to 602, which leaves little room for another.
  for (const char* dynamic : {"pp", "mp", "mf", "ff", "sfz", "rfz"}) {
    sheet.canvas.drawDynamics(dynamic, sheet.x, sheet.y + 47, 1);
    sheet.x += 42;
  }
}

// Places everything at fixed x positions below the given y, without the sheet's cursor, so moving
// one item leaves the others where they are.
void drawDiagrams(Canvas& canvas, float y) {
  canvas.drawLetRing(30, 120, y + 10, true, 1);
  canvas.drawPalmMute(30, 120, y + 25, false, 1);
  canvas.drawBendUp(25, y + 85, 4, 25, 1);
  canvas.drawBendDown(55, y + 85, 2, 25, 1);
  canvas.drawSlurTab(125, 95, y + 70, true, 1);
  canvas.drawChordDiagram({-1, 3, 2, 0, 1, 0}, {-1, 3, 2, -1, 1}, 135, y, 1);
  // Finger 1 holds three strings at fret 5, which shows a barre; the shape before it has muted and
  // open strings instead.
  canvas.drawChordDiagram({5, 7, 7, 6, 5, 5}, {1, 3, 4, 2, 1, 1}, 230, y, 1);
  canvas.drawHand(340, y + 5, 0.8f, GRAY);
  canvas.drawPianoDiagram({0, 3, 7, 16}, 425, marlo::truncated(y + 15), 1);
}

}  // namespace

int main() {
  test::SvgCanvas canvas(kWidth, kHeight);
  Sheet sheet(canvas);
  drawSignatures(sheet);
  drawNotes(sheet);
  drawMarks(sheet);
  // Has to follow drawMarks, which starts the last of the five staves at 294. The diagrams
  // therefore begin at 379 and have 121 units down to the bottom edge.
  drawDiagrams(canvas, sheet.y + 85);
  std::cout << canvas.svg();
}
