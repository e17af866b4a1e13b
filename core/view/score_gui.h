#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/score/score.h"
#include "core/view/line.h"

namespace marlo {

/// One part laid out in printed lines. A `tick` is a written tick, an `expandTick` one of the unfolded
/// timeline. A question about a tick or a place that the view does not have gets a neutral answer.
/// Game thread only.
class ScoreGui {
 public:
  using CanvasPtr = Line::CanvasPtr;

  explicit ScoreGui(std::shared_ptr<Score> part) : score(std::move(part)) {}
  ScoreGui(const ScoreGui&) = delete;
  ScoreGui& operator=(const ScoreGui&) = delete;

  // The layout pass (score_gui_layout.cpp)

  /// Measures the part, breaks it into lines and answers their total height. Earlier lines end here.
  double prepareDrawing(const std::shared_ptr<Options>& options);
  /// Measures a column for every tick.
  void setDimension(Options& options);
  void setLines(Options& options);
  /// The room for clef and signatures on a line that starts at the tick.
  int getMarginLeftAt(uint32_t tick, Options& options) const;

  // The part, drawing and marks (score_gui.cpp)

  void init(bool force);
  /// Shows the staves of another part too.
  void merge(const std::shared_ptr<Score>& part);
  void clear();
  void clearDimensions();
  void clearLines() { lines_.clear(); }
  void debug();

  /// Without a main canvas, each line draws on canvases of its own.
  void drawLines(const CanvasPtr& main, const CanvasPtr& overlay, const CanvasPtr& marks);
  void drawLine(size_t index, const CanvasPtr& main, const CanvasPtr& overlay, const CanvasPtr& marks);

  /// Orange, green and red outlast a redraw; other colours do not.
  void markTick(uint32_t expandTick, CANVAS_COLOR color);
  void clearMarkTicks() { markedTicks.clear(); }
  void clearColors();
  void highlightBeetween(uint32_t from, uint32_t to);
  void clearHighlight();

  // Queries (score_gui_queries.cpp)

  const std::vector<std::unique_ptr<Line>>& getLines() const { return lines_; }
  const Dimensions* getDimensions(uint32_t tick) const;
  Dimensions* getDimensions(uint32_t tick);
  Line* getLineOfY(float y) const;
  Line* getLineOfTick(uint32_t tick) const;
  /// The staff whose bars decide the line breaks; null before the layout.
  Staff* getMainStaff() const { return mainStaff_.get(); }
  StaffBar* getMainStaffBar(uint32_t tick) const {
    return mainStaff_ ? mainStaff_->getStaffBar(tick) : nullptr;
  }

  uint32_t getExpandTickFromXY(float x, float y) const;
  HightlightPosition getHighlightPos(uint32_t expandTick) const;
  void getHighlightSmoothPos(uint32_t fromExpandTick, uint32_t toExpandTick,
                             HighLightPositionSmooth& out) const;
  /// The bars of the two ticks. Answers the height of the second one's line; 0, and `out` all zero, when a
  /// tick lies in no bar.
  int getHightlightPositionBeetween(uint32_t fromExpandTick, uint32_t toExpandTick,
                                    HightlightPositionBeetween& out) const;
  /// The same for the ticks under two points, in either order.
  int getHightlightPositionBeetween(float x1, float y1, float x2, float y2,
                                    HightlightPositionBeetween& out) const;

  bool hasTickOn(uint32_t expandTick) const { return score && score->hasExpandTickOn(expandTick); }
  uint32_t getLastTick() const { return score ? score->getLastTick() : 0; }
  uint32_t getLastExpandTick() const { return score ? score->getLastExpandTick() : 0; }
  uint32_t getClosestTick(uint32_t expandTick) const { return score ? score->getClosestTick(expandTick) : 0; }
  TempoChange* getTempoChange(uint32_t expandTick) const;
  TimeChange* getTimeChange(uint32_t expandTick) const;

  const std::shared_ptr<Score> score;
  /// By written tick; drawn again with each line.
  std::unordered_map<uint32_t, CANVAS_COLOR> markedTicks;

 private:
  void prepareBars(Staff& staff, Options& options, bool linesKnown) const;
  void measureStaff(Staff& staff, Options& options);
  void breakLines(Options& options);
  void numberElements();

  bool initialised_ = false;
  bool lyricsShown_ = false;
  std::shared_ptr<Staff> mainStaff_;
  TickSet columnTicks_;
  std::vector<Dimensions> columns_;
  std::vector<std::unique_ptr<Line>> lines_;
};

/// In the unbroken score, from where the content of one tick starts to the bar line of a later one.
int getWithBetween(uint32_t from, uint32_t to, const ScoreGui& view);

}  // namespace marlo
