/*
 * Draws a prepared line onto its canvases and records where things landed. draw walks the ticks,
 * and for each column drawColumn turns layout positions into canvas positions, then draws the
 * signs and elements staff by staff. position_ and the current fields of the shared options carry
 * the context to the elements, so they must be filled before an element is drawn. Lines need
 * drawing in order, since an open volta and the section texts carry over from the previous line.
 * The positions written back to columns and bars serve later lookups such as getTickOfX.
 */
#include <algorithm>
#include <utility>

#include "core/canvas/blank_canvas.h"
#include "core/elements/bar.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "core/layout/options.h"
#include "core/view/line.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

// Height at scale 1 that drawStaffDrawable centres between the top and bottom of the tablature.
constexpr float kTabClefHeight = 57;

}  // namespace

void Line::setCanvas(CanvasPtr main, CanvasPtr overlay, CanvasPtr marks) {
  // main is moved last, because both fallbacks copy it. Moved earlier, it would leave them empty.
  overlayCanvas_ = overlay ? std::move(overlay) : main;
  marksCanvas_ = marks ? std::move(marks) : main;
  mainCanvas_ = std::move(main);
}

void Line::createCanvases() {
  const Options& options = *options_;
  const auto width = truncated<unsigned>(1.0 * options.marginLeft + options.marginRight + getWidth());
  const auto create = [&](const std::string& id) {
    const CanvasPtr made = options.canvasFactory ? options.canvasFactory(width, height_, id) : nullptr;
    // A host that shows no score still gets positions and concepts.
    return made ? made : std::make_shared<BlankCanvas>(width, height_, id);
  };
  mainCanvas_ = create(options.mainCanvasId);
  overlayCanvas_ = create(options.overlayCanvasId);
  marksCanvas_ = create(options.marksCanvasId);
}

void Line::draw() {
  const Dimensions* firstColumn = view_.getDimensions(firstTick);
  // Without staves or a measured first column there is no origin to draw from, so the line stays
  // undrawn and keeps its old concepts.
  if (staffLines_.empty() || !firstColumn) return;
  if (!mainCanvas_) createCanvases();
  // Targets made before the first drawing do not know where their notes lie.
  if (!std::exchange(drawn_, true)) clearSelectable();
  // The elements add their concepts again while they are drawn, so without this a redraw would
  // double them.
  clearConcept();
  options_->currentLine = this;
  drawStaffLines();
  beforeDrawing();

  // The line's margin stands in for the bar line and the signs of its first column.
  const double origin =
      1.0 * firstColumn->x + firstColumn->signsPadding + firstColumn->barPadding - marginLeft;
  for (const uint32_t tick : ticks) {
    if (Dimensions* column = view_.getDimensions(tick)) drawColumn(tick, *column, origin);
  }
  // This must follow the loop, since an open volta ends at the barX that the last column left in
  // position_.
  drawLastTick();
  if (!previous_) {
    mainCanvas_->drawSeparator(options_->marginLeft, position_.barTopY, options_->scale,
                               1.0 * position_.barBottomY - position_.barTopY);
  }
  // The last tick is also the first of the next line, whose drawing overwrites that column's barX.
  // The bars must therefore be recorded now.
  recordBars();
  options_->currentLine = nullptr;
  options_->currentStaffLine = nullptr;
}

void Line::drawHeader() {
  const float s = options_->scale;
  mainCanvas_->setFont(Font::ofSize(13 * s));
  mainCanvas_->fillText(staffLines_.front()->staff->getTuningCapoString(), 20 * s,
                        position_.headerY + 10 * s);
  if (hasFretDiagrams_) mainCanvas_->drawHand(20 * s, position_.fretDiagramY + 15 * s, s * 0.7f, DIAGRAM);
}

void Line::drawStaffLines() {
  const Options& options = *options_;
  AbstractCanvas& canvas = *mainCanvas_;
  const float s = options.scale;
  if (!previous_ && options.showsTablature()) drawHeader();
  for (const auto& staffLine : staffLines_) {
    if (options.showsStaff()) canvas.drawStaff(options.marginLeft, staffLine->staffY, s, getWidth());
    if (options.showsTablature()) staffLine->drawTabLines(canvas, getWidth(), options);
  }

  const StaffLine& top = *staffLines_.front();
  const float numberY = options.showsStaff() ? top.staffY + 5 * s : top.getYOfStringForTabs(-1);
  canvas.save();
  canvas.setColor(RED);
  canvas.setFont(Font::ofSize(10 * s));
  // barNumber counts from 0 and the printed number from 1.
  canvas.fillText(std::to_string(barNumber + 1), options.marginLeft, numberY + 8 * s);
  canvas.restore();
}

void Line::beforeDrawing() {
  tempoLimit = 0;
  position_.lineWidth = getWidth();
  // A volta still open at the end of the previous line goes on from the left margin, without a
  // left bar.
  volta_ = {previous_ ? previous_->volta_.alternative : nullptr, options_->marginLeft, false};
  sections_.clear();
  if (previous_) sections_.atFirst(previous_->sections_, *mainCanvas_, *options_);
  for (const auto& staffLine : staffLines_) staffLine->drawFirstTick(*mainCanvas_, *options_);
}

void Line::drawColumn(uint32_t tick, Dimensions& column, double origin) {
  const int left = options_->marginLeft;
  // Distances from the origin are stretched, the left margin is not. If the first column has x
  // 100, signsPadding 30 and barPadding 10, and the line's margin is 50, the origin is 90. With a
  // left margin of 20 and a stretch of 1.2, x = 190 lands at 140.
  const auto onLine = [&](double x) { return truncated(left + (x - origin) * stretch); };
  const int noteX = onLine(1.0 * column.x + column.getTotalPaddingLeft());
  position_.tick = tick;
  // Zero means that no bar line has begun in this column. drawElements relies on it when it goes
  // down the staves.
  position_.barTopY = position_.barBottomY = 0;
  if (tick == firstTick) {
    position_.place = PlaceInLine::First;
    position_.barX = left;
  } else if (tick == lastTick) {
    position_.place = PlaceInLine::Last;
    // The closing bar is pinned to the end of the line rather than computed from its column. With
    // a left margin of 20, a width of 900 and a barPadding of 10 it stands at 909.
    position_.barX = truncated(left - 1.0 + getWidth() - column.barPadding);
  } else {
    position_.place = PlaceInLine::Inner;
    position_.barX = onLine(column.x);
  }

  for (const auto& staffLine : staffLines_) {
    setDrawingContext(*staffLine);
    if (position_.place == PlaceInLine::First) drawOpeningSigns(*staffLine, column);
    if (position_.place == PlaceInLine::Inner) drawSignChanges(*staffLine, column);
    // Drawing the signs has moved noteX to their own x, so it is set again for each staff before
    // its elements are drawn.
    position_.noteX = noteX;
    drawElements(*staffLine, column);
  }
  // The notes of the last tick stand on the next line, even when only this one is drawn again.
  if (view_.getLineOfTick(tick) == this) column.lineX = noteX;
  column.barX = position_.barX;
}

void Line::setDrawingContext(StaffLine& staffLine) {
  Options& options = *options_;
  options.currentStaffLine = &staffLine;
  // The clef and key are those in force at this tick, whether or not they change here.
  // drawOpeningSigns reads them from the options, so this must run first.
  options.currentClef = staffLine.staff->getClefs().at(position_.tick);
  options.currentKeySignature = staffLine.staff->getKeySignatures().at(position_.tick);
  options.staffFirstLineY = staffLine.getStaffFirstLine();
  options.staffHeight = staffLine.getStaffHeight();
  options.tabTopY = staffLine.tabTopY;
  options.tabHeight = staffLine.tabHeight;
  options.tabBottomY = truncated(1.0 * staffLine.getTabBottom() + staffLine.stringSpacing);
}

void Line::drawOpeningSigns(StaffLine& staffLine, const Dimensions& column) {
  const Staff& staff = *staffLine.staff;
  KeySignatureChange& key = *options_->currentKeySignature;
  double x = options_->marginLeft;
  // Each width is stretched and the sum cut to a whole number. From x = 20, a width of 15 at a
  // stretch of 1.5 leads to 42, not 42.5.
  const auto advance = [&](int width) { x = std::trunc(x + width * stretch); };

  advance(column.repeatPadding);
  advance(drawStaffDrawable(*options_->currentClef, x, staffLine, true));
  // A key that changes right at the line's start is drawn in full. One that merely continues is
  // repeated without its neutral signs.
  advance(staff.getKeySignatures().changeAt(firstTick)
              ? drawStaffDrawable(key, x, staffLine, false)
              : drawStaffKeySignatureChangeWithoutNeutral(key, x, staffLine));
  key.clear();
  drawTempoChange(x, staffLine);
  if (TimeChange* time = staff.getTimeSignatures().changeAt(firstTick))
    drawStaffDrawable(*time, x, staffLine, true);
}

void Line::drawSignChanges(StaffLine& staffLine, const Dimensions& column) {
  const Staff& staff = *staffLine.staff;
  const uint32_t tick = position_.tick;
  // Past the stretched bar position, paddings and sign widths are added unstretched, unlike at the
  // start of a line.
  double x = 1.0 * position_.barX + column.repeatPadding + column.barPadding;
  if (KeyChange* clef = staff.getClefs().changeAt(tick)) x += drawStaffDrawable(*clef, x, staffLine, false);
  if (KeySignatureChange* key = staff.getKeySignatures().changeAt(tick)) {
    key->clear();
    x += drawStaffDrawable(*key, x, staffLine, true);
  }
  drawTempoChange(x, staffLine);
  if (TimeChange* time = staff.getTimeSignatures().changeAt(tick)) {
    // The new time signature goes on the tablature just when there is no staff to show it. A clef
    // change inside a line is left off the tablature altogether.
    drawStaffDrawable(*time, x, staffLine, !options_->showsStaff());
  }
}

void Line::drawTempoChange(double x, StaffLine& staffLine) {
  if (TempoChange* tempo = view_.score->getTempoMap().changeAt(position_.tick))
    drawStaffDrawable(*tempo, x, staffLine, true);
}

// The element is measured before it is drawn, and its width is answered even if neither notation
// shows it. Overwrites noteX and y in position_.
int Line::drawStaffDrawable(Drawable& element, double x, StaffLine& staffLine, bool onTablature) {
  Options& options = *options_;
  Dimensions box;
  element.setDimension(box, options);
  position_.noteX = truncated(x);
  if (options.showsStaff()) {
    position_.y = staffLine.staffY;
    element.drawAt(*mainCanvas_, position_, box, options);
  }
  if (options.showsTablature() && onTablature) {
    // With tabTopY 200, tabHeight 100 and a scale of 1, the spare height is 43, half of it goes
    // above, and y becomes 221.
    position_.y = truncated(staffLine.tabTopY + (staffLine.tabHeight - kTabClefHeight * options.scale) * 0.5);
    element.drawTabAt(*mainCanvas_, position_, box, options);
  }
  return box.getTotalWidth();
}

int Line::drawStaffKeySignatureChangeWithoutNeutral(const KeySignatureChange& key, double x,
                                                    StaffLine& staffLine) {
  Dimensions box;
  key.setDimensionWithoutNeutral(box, *options_);
  position_.y = staffLine.staffY;
  if (options_->showsStaff()) key.drawAtWithoutNeutral(*mainCanvas_, position_, *options_, truncated(x));
  return box.getTotalWidth();
}

void Line::drawElements(StaffLine& staffLine, const Dimensions& column) {
  ByTick* entry = staffLine.staff->getByTick(position_.tick);
  if (!entry) return;
  Options& options = *options_;
  // The column's right padding is shared by the staves, so the entry takes it over before it is
  // drawn.
  entry->getDimensions().paddingRight = column.paddingRight;
  // With bars on staves 1 and 2, the top comes from staff 1 and the bottom from staff 2. If the
  // entry of staff 3 has no bar, the top returns to 0, and a bar on staff 4 starts afresh there.
  if (entry->hasBar()) {
    options.currentKeySignature->clear();
    // A bar line runs on from the staves above for as long as each of them has one.
    if (position_.barTopY == 0) position_.barTopY = staffLine.getFirstLine(options);
    position_.barBottomY = staffLine.getLastLine(options);
  } else {
    position_.barTopY = 0;
  }

  if (options.showsStaff()) {
    position_.y = staffLine.staffY;
    // The same entry may be drawn twice, once per notation. This flag tells its elements which
    // pass is running.
    options.drawingStaff = true;
    entry->drawAt(*mainCanvas_, position_, options);
  }
  if (options.showsTablature()) {
    options.drawingStaff = false;
    entry->drawTabAt(*mainCanvas_, position_, options);
  }
}

void Line::drawLastTick() {
  for (const auto& staffLine : staffLines_)
    staffLine->drawLastTick(*mainCanvas_, position_.lineWidth, *options_);
  if (!volta_.alternative) return;
  // The bracket is drawn without a right bar, and volta_ stays set so that the next line can
  // continue it.
  mainCanvas_->drawAlternative(volta_.startX, position_.barX, position_.voltaY,
                               static_cast<int>(volta_.alternative->number), volta_.leftBar, false,
                               options_->scale);
}

void Line::recordBars() {
  const auto edge = [&](uint32_t tick) {
    const Dimensions* column = view_.getDimensions(tick);
    return column ? truncated(column->barX + 2.0 * options_->scale) : 0;
  };
  std::vector<StaffBar>& bars = view_.getMainStaff()->getStaffBar();
  // The binary search needs the bars sorted by firstTick. For a line from 1920 to 5760 with bars
  // 1920 long, it starts at the bar at 1920, records two, and stops at the one that ends at 7680.
  auto bar = std::partition_point(bars.begin(), bars.end(),
                                  [&](const StaffBar& each) { return each.firstTick < firstTick; });
  for (; bar != bars.end() && bar->lastTick <= lastTick; ++bar) {
    bar->startX = edge(bar->firstTick);
    bar->endX = edge(bar->lastTick);
  }
}

}  // namespace marlo
