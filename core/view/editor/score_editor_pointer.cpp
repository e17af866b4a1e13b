/*
 * Resolves pointer positions to a staff or tablature and a tick, acts on them and draws the marks.
 * A press changes the selection, a move draws a hover mark, and a release sets the current tick
 * and then adds a note or opens a fret entry. Hover and fret marks share the overlay canvas of a
 * line, while the selection goes on its marks canvas, so either can be wiped without the other.
 * Pointer positions are in view coordinates, and the line's offset is taken off before drawing on
 * its canvas.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/base/log.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/key_change.h"
#include "core/layout/options.h"
#include "core/view/editor/score_editor.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

/// The diatonic number of MIDI's highest note.
constexpr int kHighestPitch = 74;

// The box around a fret, from the corner of its digits.
constexpr float kFretBoxLeft = 5;
constexpr float kFretBoxAbove = 6;
constexpr float kFretBoxWidth = 20;
constexpr float kFretBoxHeight = 10;
constexpr float kColumnDotRadius = 2;

using RectangleRoutine = void (AbstractCanvas::*)(float x, float y, float width, float height);

// One rectangle serves for clearing, stroking and filling. At scale 2, with x 100 and the string
// at 50, it starts at 90, 38 and measures 40 by 20.
void drawFretBox(AbstractCanvas& canvas, RectangleRoutine draw, float x, float stringY, float s) {
  (canvas.*draw)(x - kFretBoxLeft * s, stringY - kFretBoxAbove * s, kFretBoxWidth * s, kFretBoxHeight * s);
}

/// Null until the line has been drawn. The next clearHighlight wipes what is drawn on it.
AbstractCanvas* overlayOf(Line& line) {
  line.highlightDrawn = true;
  return line.getOverloadCanvas().get();
}

int stringUnder(const StaffLine& staffLine, int y) {
  return staffLine.getString(y - staffLine.line->yOffset, staffLine.staff->getTuning());
}

const KeyChange& clefAt(const ScoreEditor::Spot& spot) {
  return *spot.staffLine->staff->getClefs().at(spot.tick);
}

/// The diatonic number of the line or space at y.
int pitchUnder(const ScoreEditor::Spot& spot, int y) {
  // The steps count downwards from the middle line, hence the subtraction. The clamp keeps a
  // pointer far from the staff within 0 to 74, which newNote can split into octave and step.
  const int belowMiddle = spot.staffLine->getPitch(y - spot.staffLine->line->yOffset);
  return std::clamp(clefAt(spot).getReference() - KeyChange::kMiddleLine - belowMiddle, 0, kHighestPitch);
}

void drawPreviewNote(AbstractCanvas& canvas, const ScoreEditor::Spot& spot, int pitch, float s) {
  const KeyChange& clef = clefAt(spot);
  const int staffY = spot.staffLine->staffY;
  const int y = staffY + clef.getPosition(pitch, s, 0);
  if (clef.getStemDirection(pitch) == STEM_DIRECTION::Down) {
    canvas.drawLeftStem(spot.columnX, y, s, 0);
  } else {
    canvas.drawRightStem(spot.columnX, y, s, 0);
  }
  // A count of zero means that the note needs no ledger lines.
  if (const int count = KeyChange::ledgerLinesAt(clef.getRelativePitchFromValue(pitch, 0)))
    canvas.drawStaffExtender(spot.columnX, staffY, count, s, s);
  canvas.drawNoteHead(spot.columnX, y, s);
}

}  // namespace

ScoreEditor::Spot ScoreEditor::get(int x, int y) const {
  Spot spot;
  const Line* line = view_ ? view_->getLineOfY(y) : nullptr;
  if (!line) return spot;

  double best = std::numeric_limits<double>::max();
  // Tells whether the distance beats the best so far, and records it if so: 12, -5, 5 give true,
  // true, false, so the first of two equals wins. As it changes `best`, it must come last in a
  // condition, or a rejected candidate would shut out later ones.
  const auto isNearest = [&best](double distance) {
    return std::abs(distance) < std::exchange(best, std::min(best, std::abs(distance)));
  };
  const Options& options = *line->getOptions();
  for (const auto& staffLine : line->getStaffLines()) {
    // A staff line can show both a staff and a tablature; each competes with its own middle.
    for (const bool onTab : {false, true}) {
      const double middle = onTab ? staffLine->getTabMiddle() : staffLine->getStaffMiddle();
      const bool shown = onTab ? options.showsTablature() : options.showsStaff();
      if (shown && isNearest(middle + line->yOffset - y)) spot = {staffLine.get(), onTab};
    }
  }
  // The vertical search is over, and the columns start afresh.
  best = std::numeric_limits<double>::max();
  for (const uint32_t tick : line->ticks) {
    const Dimensions* column = view_->getDimensions(tick);
    // The column of a line's last tick stands on the next line, if there is one.
    if (!column || view_->getLineOfTick(tick) != line || !isNearest(1.0 * column->lineX - x)) continue;
    spot.tick = tick;
    spot.columnX = column->lineX;
  }
  return spot;
}

void ScoreEditor::selectOnScoreMousePress(int x, int y) {
  verifyLastSelectable();
  // Set before the selection changes, so that the refresh marks the target in white until the
  // release.
  mouseDown_ = true;
  const Target target = getSelectable(x, y);
  if (tool_ != ButtonType::Select) return;
  // A second press on the selected target clears it. A press that hits nothing leaves an existing
  // selection alone.
  if (target == selected_) {
    setSelectable(nullptr);
  } else if (target) {
    setSelectable(target);
  }
}

void ScoreEditor::selectOnScoreMouse(int x, int y) {
  verifyLastSelectable();
  const Spot spot = get(x, y);
  if (!spot.staffLine) return;
  view_->clearHighlight();
  drawHover(spot, x, y);
  // The wipe above also took the box of an open fret entry, which this draws again. The menu does
  // not depend on the hover.
  refresh(false);
  MARLO_INFO("x " + std::to_string(x) + ", y " + std::to_string(y));
}

void ScoreEditor::drawHover(const Spot& spot, int x, int y) const {
  const StaffLine& staffLine = *spot.staffLine;
  AbstractCanvas* canvas = overlayOf(*staffLine.line);
  if (!canvas) return;
  Options& options = *staffLine.line->getOptions();
  canvas->setColor(QVXBLUE);
  if (spot.onTab) {
    drawFretBox(*canvas, &AbstractCanvas::strokeRect, spot.columnX,
                staffLine.getYOfStringForTabs(stringUnder(staffLine, y)), options.scale);
  } else if (tool_ == ButtonType::Add) {
    drawPreviewNote(*canvas, spot, pitchUnder(spot, y), options.scale);
  } else {
    // The selected target already has its mark on the other canvas.
    if (const Target target = getSelectable(x, y); target && target != selected_)
      target->highlight(*canvas, options);
    canvas->disque(spot.columnX, staffLine.blockBottom, kColumnDotRadius);
  }
}

void ScoreEditor::selectOnScoreMouseRelease(int x, int y) {
  verifyLastSelectable();
  mouseDown_ = false;
  const Spot spot = get(x, y);
  if (!spot.staffLine) return MARLO_WARNING("sl NULL");
  const StaffLine& staffLine = *spot.staffLine;
  currentTick_ = spot.tick;
  // A click drops an unfinished entry, such as a 1 awaiting its second digit, and wipes its box.
  if (std::exchange(pendingFret_, kNoFretEntry) != kNoFretEntry) view_->clearHighlight();

  if (spot.onTab) {
    // Clicking within the same staff keeps the current voice, whereas moveTo would go back to the
    // first.
    if (staffLine.staff->getID() != currentStaffId_) moveTo(*staffLine.staff);
    stringIndex_ = stringUnder(staffLine, y);
    fretBoxX_ = spot.columnX;
    fretBoxY_ = staffLine.line->yOffset + staffLine.getYOfStringForTabs(stringIndex_);
    // Zero opens the entry: from here on tabKey accepts digits.
    pendingFret_ = 0;
  } else if (tool_ == ButtonType::Add) {
    moveTo(*staffLine.staff);
    applyAction(newNote(pitchUnder(spot, y)), true);
  }
  refresh(true);
}

// Does nothing for a target without a staff line, or while its line has no marks canvas.
void ScoreEditor::highlight(SelectableObject& target, CANVAS_COLOR colour) {
  Line* line = target.staffLine ? target.staffLine->line : nullptr;
  if (!line || !line->getMarksCanvas()) return;
  line->marksDrawn = true;
  line->getMarksCanvas()->setColor(colour);
  target.highlight(*line->getMarksCanvas(), *line->getOptions());
}

void ScoreEditor::refresh(bool withMenu) {
  verifyLastSelectable();
  if (withMenu) drawMenu();
  if (!view_) return;
  // Old marks go first, as the selection may have moved or been dropped.
  view_->clearColors();
  if (selected_) highlight(*selected_, mouseDown_ ? WHITE : RED);
  if (pendingFret_ != kNoFretEntry) drawFretEntry();
}

void ScoreEditor::drawFretEntry() const {
  Line* line = view_->getLineOfY(fretBoxY_);
  AbstractCanvas* canvas = line ? overlayOf(*line) : nullptr;
  if (!canvas) return;
  const float s = line->getOptions()->scale;
  // The box is stored in view coordinates, so that it needs no pointer to a line that a new view
  // would replace.
  const int y = fretBoxY_ - line->yOffset;
  // Cleared before each drawing, or the translucent fill and earlier digits would pile up with
  // every refresh.
  drawFretBox(*canvas, &AbstractCanvas::clearRect, fretBoxX_, y, s);
  drawFretBox(*canvas, &AbstractCanvas::strokeRect, fretBoxX_, y, s);
  canvas->save();
  canvas->setFillStyle({"#00ff00", 0.2f});
  drawFretBox(*canvas, &AbstractCanvas::fillRect, fretBoxX_, y, s);
  canvas->restore();
  // Zero means that no digit has been typed yet.
  if (pendingFret_ != 0) canvas->drawTabN(pendingFret_, fretBoxX_, y - kFretBoxAbove * s, s);
}

}  // namespace marlo
