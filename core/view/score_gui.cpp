/*
 * Draws the lines of a laid-out part and keeps colours and highlights on them. A mark arrives by
 * expanded tick, is turned into a written tick and goes to the line that getLineOfTick finds.
 * Lasting marks are also stored in markedTicks, from which drawLine restores them after painting a
 * line. The lines come from the layout pass; before it the loops here find nothing to do.
 */
#include "core/view/score_gui.h"

#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/canvas/abstract_canvas.h"

namespace marlo {

// Repeated calls are cheap, as only the first one or a forced one reaches the score. With a null
// score the view stays uninitialised.
void ScoreGui::init(bool force) {
  if (!score || (initialised_ && !force)) return;
  score->init(force, false, false);
  initialised_ = true;
}

void ScoreGui::merge(const std::shared_ptr<Score>& part) {
  if (score && part) score->merge(part.get());
}

// Leaves markedTicks alone, which is how marks survive the new layout of a redraw.
void ScoreGui::clear() {
  clearDimensions();
  clearLines();
}

// An index in columnTicks_ is also the index in columns_, so the two must be emptied together.
void ScoreGui::clearDimensions() {
  columnTicks_.clear();
  columns_.clear();
}

void ScoreGui::debug() {
  constexpr char kFrame[] = "scoreGui ************";
  if (score) score->debug();
  init(false);
  std::string text = kFrame;
  for (const auto& line : lines_) text += "\nscoreGui | Line - " + std::to_string(line->lineNumber);
  MARLO_INFO(text + "\n" + kFrame);
}

void ScoreGui::drawLines(const CanvasPtr& main, const CanvasPtr& overlay, const CanvasPtr& marks) {
  const LogRepeats repeats;
  for (size_t index = 0; index < lines_.size(); ++index) drawLine(index, main, overlay, marks);
}

void ScoreGui::drawLine(size_t index, const CanvasPtr& main, const CanvasPtr& overlay,
                        const CanvasPtr& marks) {
  const LogRepeats repeats;
  if (index >= lines_.size()) {
    MARLO_WARNING(std::to_string(index));
    return;
  }
  Line& line = *lines_[index];
  line.setCanvas(main, overlay, marks);
  line.draw();
  for (const uint32_t tick : line.ticks) {
    // The notes of a line's last tick stand on the next line, which marks them.
    const auto mark = markedTicks.find(tick);
    if (mark != markedTicks.end() && getLineOfTick(tick) == &line) line.markTick(tick, mark->second);
  }
  if (line.getCanvas()) line.getCanvas()->flushDraw();
}

void ScoreGui::markTick(uint32_t expandTick, CANVAS_COLOR color) {
  if (!score) return;
  const uint32_t tick = score->getTickForExpandTick(expandTick);
  // Stored before the line is looked up, so the mark shows at a later drawing even if no line has
  // the tick yet. A new lasting colour replaces the former one.
  if (color == ORANGE || color == GREEN || color == RED) markedTicks[tick] = color;
  if (Line* line = getLineOfTick(tick)) {
    line->markTick(tick, color);
  } else {
    MARLO_WARNING("tickLine NULL");
  }
}

void ScoreGui::clearColors() {
  for (const auto& line : lines_) line->clearColors();
}

void ScoreGui::highlightBeetween(uint32_t from, uint32_t to) {
  for (auto at = columnTicks_.lower_bound(from); at != columnTicks_.end() && *at <= to; ++at) {
    const uint32_t tick = score->getTickForExpandTick(*at);
    if (Line* line = getLineOfTick(tick)) line->highlight(tick, true);
  }
}

void ScoreGui::clearHighlight() {
  for (const auto& line : lines_) line->clearHighlight();
}

}  // namespace marlo
