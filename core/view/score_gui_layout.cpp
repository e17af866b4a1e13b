/*
 * Turns a part into printed lines. prepareDrawing readies the staves and their bars, then
 * setDimension measures one column per tick, shared by the staves, and sets the columns side by
 * side in one unbroken row. setLines cuts that row where the bars of the main staff outgrow the
 * width, after which the lines are stacked from top to bottom. columnTicks_ and columns_ carry the
 * measurements from step to step, so the order of the steps matters.
 */
#include <algorithm>
#include <cmath>

#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/time_change.h"
#include "core/layout/options.h"
#include "core/view/beaming.h"
#include "core/view/score_gui.h"

namespace marlo {
namespace {

/// The room after a column, in design units.
struct Spacing {
  // Multiplied by the distance to the next tick, counted in the score's resolution.
  double perWholeNote;
  // The floor for ticks that lie close together.
  double least;
};

constexpr Spacing kPlainSpacing{48, 6};
constexpr Spacing kLyricSpacing{150, 9};
constexpr int kFallbackWidth = 100;

/// 0 for no sign.
double widthOf(Drawable* sign, Options& options) {
  Dimensions box;
  if (sign) sign->setDimension(box, options);
  return box.getTotalWidth();
}

double keyWidthAtLineStart(const Staff& staff, uint32_t tick, Options& options) {
  // A key change on the tick is measured as the change itself. Otherwise the line just repeats the
  // key in force, which needs no neutral signs.
  if (KeySignatureChange* change = staff.getKeySignatures().changeAt(tick)) return widthOf(change, options);
  Dimensions box;
  staff.getKeySignatures().at(tick)->setDimensionWithoutNeutral(box, options);
  return box.getTotalWidth();
}

bool isTooLarge(const Score& part) {
  // A tablature with many strings is as much to draw as several staves.
  constexpr size_t kStringsPerRow = 8;
  // Wide enough that the product with the tick count is taken in 64 bits on every platform. Six
  // strings count as one row, ten as two.
  uint64_t rows = 0;
  size_t symbols = 0;
  for (const auto& staff : part.getStaffs()) {
    rows += 1 + staff->getTuning().size() / kStringsPerRow;
    symbols += staff->countSymbols();
  }
  return rows * part.getTicks().size() > limits::kMaxLayoutCells || symbols > limits::kMaxLayoutSymbols;
}

}  // namespace

int getWithBetween(uint32_t from, uint32_t to, const ScoreGui& view) {
  const Dimensions* start = view.getDimensions(from);
  const Dimensions* end = view.getDimensions(to);
  if (!start || !end) return 0;
  // Runs from behind the signs and bar padding of the first column to the bar line of the second.
  // Starting at x 100 with paddings 20 and 5, and ending at x 300 with bar padding 5, it gives 305
  // - 125 = 180.
  const int width =
      truncated(1.0 * end->x + end->barPadding - start->x - start->signsPadding - start->barPadding);
  if (width >= 0) return width;
  MARLO_WARNING(std::to_string(width));
  // Reached when the end lies left of the start, so that the caller still gets a positive width.
  return kFallbackWidth;
}

double ScoreGui::prepareDrawing(const std::shared_ptr<Options>& options) {
  const LogRepeats repeats;
  // Comes first, so that each early return below leaves an empty view to go with its height of 0.
  clear();
  if (!score || score->getStaffs().empty()) return 0;
  score->init(false, false, false);
  init(false);
  options->reset();
  // Written as a negation so that NaN, which fails every comparison, is turned away along with
  // zero and negative scales.
  if (!(options->scale > 0) || !std::isfinite(options->scale)) return 0;
  if (isTooLarge(*score)) {
    MARLO_WARNING("too much music to lay out");
    return 0;
  }

  // Gathered over all the staves, because they share their columns: one staff with lyrics widens
  // the spacing for the others too.
  lyricsShown_ = false;
  for (const auto& staff : score->getStaffs()) {
    staff->prepareTabs();
    staff->prepareLyrics();
    lyricsShown_ |= staff->hasLyrics();
    staff->setStaffBar();
    // Stems must be known before the room that they take is measured.
    prepareBars(*staff, *options, false);
  }
  setDimension(*options);
  setLines(*options);
  // Only the bars of the other staves can lie across a line break.
  for (const auto& staff : score->getStaffs()) {
    if (staff != mainStaff_) prepareBars(*staff, *options, true);
  }

  double y = 0;
  for (const auto& line : lines_) {
    // A line's top is the sum of the heights above it. Heights of 120 and 90 give tops 0 and 120,
    // and 210 as the answer.
    line->prepare(options, truncated<unsigned>(y));
    y += line->getHeight();
  }
  return y;
}

void ScoreGui::prepareBars(Staff& staff, Options& options, bool linesKnown) const {
  for (const StaffBar& bar : staff.getStaffBar())
    marlo::prepareDrawing(bar, options, score->getResolution(), linesKnown);
}

void ScoreGui::setDimension(Options& options) {
  if (!score) return;
  // Must precede the copy of the ticks: breakLines starts the first line at tick 0, which
  // therefore needs a column.
  score->addTick(0);
  columnTicks_ = score->getTicks();
  columns_.assign(columnTicks_.size(), Dimensions{});
  // All staves are measured before any column is placed, as each may still widen a shared column.
  for (const auto& staff : score->getStaffs()) measureStaff(*staff, options);

  const Spacing spacing = lyricsShown_ ? kLyricSpacing : kPlainSpacing;
  const double resolution = std::max(score->getResolution(), 1u);
  for (size_t next = 1; next < columns_.size(); ++next) {
    Dimensions& column = columns_[next - 1];
    // At a resolution of 960 and plain spacing, 480 ticks give 24 units. 60 ticks would give 3 and
    // are raised to the least, 6.
    const double gap = (columnTicks_[next] - columnTicks_[next - 1]) * spacing.perWholeNote / resolution;
    column.paddingRight = truncated(std::max(gap, spacing.least) * options.scale);
    // Each column is placed from the one before, whose right padding must be set by now. The last
    // column gets no such padding.
    columns_[next].x = truncated(1.0 * column.x + column.getTotalWidth());
  }
}

void ScoreGui::measureStaff(Staff& staff, Options& options) {
  for (auto& [tick, entry] : staff.getByTicks()) {
    Dimensions* column = getDimensions(tick);
    if (!column) continue;
    // The options carry the clef and key in force to the elements, so both must be set before the
    // entry is measured.
    options.currentClef = staff.getClefs().at(tick);
    options.currentKeySignature = staff.getKeySignatures().at(tick);
    KeySignatureChange* newKey = staff.getKeySignatures().changeAt(tick);
    if (newKey || entry.hasBar()) options.currentKeySignature->clear();

    const double signs = widthOf(newKey, options) + widthOf(staff.getClefs().changeAt(tick), options) +
                         widthOf(staff.getTimeSignatures().changeAt(tick), options);
    // The widest signs of any staff count, so that the notes of one tick start level: 18 on one
    // staff and 30 on another reserve 30.
    column->signsPadding = std::max(column->signsPadding, truncated(signs));
    entry.setDimension(options);
    column->addForTick(entry.getDimensions());
  }
}

int ScoreGui::getMarginLeftAt(uint32_t tick, Options& options) const {
  if (!score) return 0;
  double margin = 0;
  for (const auto& staff : score->getStaffs()) {
    if (!staff->isActive()) continue;
    // Clef and key are repeated on every line, but a time signature takes room only where it
    // changes. The widest staff decides the margin.
    margin = std::max(margin, widthOf(staff->getClefs().at(tick), options) +
                                  keyWidthAtLineStart(*staff, tick, options) +
                                  widthOf(staff->getTimeSignatures().changeAt(tick), options));
  }
  return truncated(margin);
}

void ScoreGui::setLines(Options& options) {
  clearLines();
  if (!score || score->getStaffs().empty()) return;
  const auto& staves = score->getStaffs();
  // The staff that reaches furthest has bars for the whole piece. Among equals the first one wins.
  mainStaff_ = *std::max_element(staves.begin(), staves.end(), [](const auto& a, const auto& b) {
    return a->getLastTick() < b->getLastTick();
  });
  breakLines(options);
  if (lines_.empty()) return;
  for (const auto& line : lines_) {
    // Both ends are included, so lines over 0 to 1920 and 1920 to 3840 both list tick 1920.
    line->ticks.insertAll(
        {columnTicks_.lower_bound(line->firstTick), columnTicks_.upper_bound(line->lastTick)});
  }
  numberElements();
  lines_.back()->justify = false;
}

void ScoreGui::breakLines(Options& options) {
  Line* line = nullptr;
  for (const StaffBar& bar : mainStaff_->getStaffBar()) {
    // Tested before the bar is added, so a bar wider than the page still gets a line, alone if
    // need be. An empty bar never opens a line except the first.
    if (!line ||
        (!options.singleLine && !bar.isEmpty() && line->getWidthUntil(bar.lastTick) > options.width)) {
      // The first line begins at 0 even if its first bar starts later, so that no early tick is
      // left without a line.
      const uint32_t firstTick = line ? bar.firstTick : 0;
      // Each line is given its predecessor's address, which stays good while the vector grows
      // because the lines are held by pointer.
      lines_.push_back(std::make_unique<Line>(*this, line, lines_.size() + 1, bar.number,
                                              getMarginLeftAt(firstTick, options)));
      line = lines_.back().get();
      line->firstTick = firstTick;
    }
    line->addStaffBar(bar);
  }
}

void ScoreGui::numberElements() {
  for (const auto& staff : score->getStaffs()) {
    // Entries and lines both ascend, so one forward pass is enough. If the first line ends at
    // 1920, an entry on that tick is numbered with the second line.
    auto line = lines_.begin();
    for (const auto& [tick, entry] : staff->getByTicks()) {
      while (line != lines_.end() && (*line)->lastTick <= tick) ++line;
      if (line == lines_.end()) break;
      for (Drawable* element : entry.getDrawables()) element->setLineNumber((*line)->lineNumber);
    }
  }
}

}  // namespace marlo
