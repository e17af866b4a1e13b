/*
 * Lays out a line before it is drawn. addStaffBar widens the line to the end of the bar it gets,
 * measured from firstTick, which must be set by then. prepare then builds the staff lines, works
 * out the stretch and stacks the rows through one RowStack, whose final y gives the height. The
 * previous line must be prepared first, because staff lines are matched with its own by index.
 */
#include "core/view/line.h"

#include <utility>

#include "core/layout/options.h"
#include "core/view/row_stack.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

constexpr float kUnit = 20;
constexpr float kHeaderHeight = 13;

}  // namespace

Line::Line(ScoreGui& view, const Line* previous, unsigned number, int firstBar, int margin)
    : lineNumber(number),
      barNumber(firstBar),
      marginLeft(margin),
      contentWidth(margin),
      view_(view),
      previous_(previous) {}

// Hosts may still hold targets through shared pointers, so this cuts their link to the staff lines
// about to be destroyed.
Line::~Line() { clearSelectable(); }

void Line::addStaffBar(const StaffBar& bar) {
  lastTick = bar.lastTick;
  contentWidth = getWithBetween(firstTick, lastTick, view_);
}

int Line::getWidthUntil(uint32_t tick) const {
  return truncated(1.0 * getWithBetween(firstTick, tick, view_) + marginLeft);
}

void Line::clearStaffLines() {
  clearSelectable();
  staffLines_.clear();
}

void Line::prepare(std::shared_ptr<Options> options, unsigned y) {
  options_ = std::move(options);
  // With y = 300 the line starts at 300 on a shared canvas, or at 0 on its own canvas with an
  // offset of 300. getTop answers 300 either way.
  yStart = options_->absoluteY ? truncated(y) : 0;
  yOffset = options_->absoluteY ? 0 : truncated(y);
  buildStaffLines();
  stretchToWidth();

  RowStack rows{yStart, truncated(options_->scale * kUnit)};
  placeRowsAboveStaves(rows);
  for (const auto& staffLine : staffLines_) staffLine->place(rows, *options_);
  rows.skipHalfUnit();
  height_ = truncated(1.0 * rows.y - yStart);

  if (staffLines_.empty()) return;
  // The booleans count as 0 or 1 here: the top moves down by one with a staff, the bottom up by
  // one without tablature.
  systemTopY = truncated(1.0 * staffLines_.front()->getFirstLine(*options_) + options_->showsStaff());
  systemBottomY = truncated(1.0 * staffLines_.back()->getLastLine(*options_) - !options_->showsTablature());
}

void Line::buildStaffLines() {
  clearStaffLines();
  for (const auto& staff : view_.score->getStaffs()) {
    const size_t index = staffLines_.size();
    const bool continues = previous_ && index < previous_->staffLines_.size();
    const StaffLine* before = continues ? previous_->staffLines_[index].get() : nullptr;
    staffLines_.emplace_back(std::make_unique<StaffLine>(this, before, staff.get()))->measure();
  }
}

void Line::stretchToWidth() {
  stretch = getWidth() > 0 ? static_cast<float>(options_->width) / getWidth() : 1;
  // A justified line of 750 in a width of 900 gets a stretch of 1.2, and getWidth then answers
  // 900. An unjustified line of 600 keeps a stretch of 1, but one of 1000 is still squeezed to
  // 0.9.
  if (!justify && stretch >= 1) {
    stretch = 1;
  } else {
    contentWidth = truncated(1.0 * options_->width - marginLeft);
  }
}

void Line::placeRowsAboveStaves(RowStack& rows) {
  Dimensions box;
  for (const auto& staffLine : staffLines_) box.addForStaffBar(staffLine->box);
  hasFretDiagrams_ = box.fretDiagramRow != 0;

  rows.skipHalfUnit();
  if (!previous_ && options_->showsTablature())
    position_.headerY = rows.take(kHeaderHeight * options_->scale);
  position_.rhythmMarkY = rows.take(box.rhythmMarkRow);
  sections_.baseY = rows.take(box.sectionRow);
  position_.tempoY = rows.take(box.tempoRow);
  position_.fretDiagramY = rows.take(box.fretDiagramRow);
  position_.voltaY = truncated(1.0 * rows.take(box.voltaRow) + box.voltaRow);
  rows.skipHalfUnit();
}

}  // namespace marlo
