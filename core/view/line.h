#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/canvas/palette.h"
#include "core/layout/abstract_line.h"
#include "core/layout/position.h"
#include "core/score/tick_set.h"
#include "core/view/highlight_positions.h"
#include "core/view/selectable.h"
#include "core/view/staff_line.h"

namespace marlo {

class Drawable;
class KeySignatureChange;
class ScoreGui;

/// One printed line (system) of the score view: a run of whole bars with a staff line for each staff.
/// Its ticks are written ticks. Until it has been drawn it has no canvas, and marks draw nothing.
class Line final : public AbstractLine {
 public:
  using CanvasPtr = std::shared_ptr<AbstractCanvas>;

  /// `margin` is the room for the clef and the signatures at its start.
  Line(ScoreGui& view, const Line* previous, unsigned number, int firstBar, int margin);
  ~Line() override;

  // Layout (line.cpp)

  /// Makes the line end with this bar.
  void addStaffBar(const StaffBar& bar);
  int getWidth() const { return truncated(1.0 * contentWidth + marginLeft); }
  int getWidthUntil(uint32_t tick) const;
  int getHeight() const { return height_; }
  /// Where the line starts when all lines are stacked, whichever canvas it is drawn on.
  int getTop() const { return yStart + yOffset; }
  /// Stacks the rows from y downwards and justifies the line.
  void prepare(std::shared_ptr<Options> options, unsigned y);
  const std::vector<std::unique_ptr<StaffLine>>& getStaffLines() const { return staffLines_; }
  void clearStaffLines();
  /// Empty until the line is prepared.
  const std::shared_ptr<Options>& getOptions() const { return options_; }

  // Drawing (line_drawing.cpp)

  /// An empty overlay or marks canvas stands for the main one.
  void setCanvas(CanvasPtr main, CanvasPtr overlay, CanvasPtr marks);
  /// Without a canvas, the line makes three of its own with the options' factory.
  void draw();
  const CanvasPtr& getCanvas() const { return mainCanvas_; }
  const CanvasPtr& getOverloadCanvas() const { return overlayCanvas_; }
  const CanvasPtr& getMarksCanvas() const { return marksCanvas_; }

  // What the elements call while they are drawn (line_concepts.cpp)

  Concept& addConcept(std::unique_ptr<Concept> added) { return *concepts_.emplace_back(std::move(added)); }
  void drawSlur(AbstractCanvas& canvas, unsigned tick, int x1, int y1, int x2, int y2, SlurType type,
                float scale) override;
  void drawSlide(AbstractCanvas& canvas, unsigned tick, int x1, int y1, int x2, int y2, float scale) override;
  void drawSlideTab(AbstractCanvas& canvas, unsigned tick, int x1, int x2, int y, bool down,
                    float scale) override;
  void drawNoteDead(AbstractCanvas& canvas, unsigned tick, int x, int y, float scale) override;
  void drawFretDiagramConcept(FretDiagram* diagram, unsigned tick) override;
  void drawBend(AbstractCanvas& canvas, unsigned tick, const BendPoints& points, int x, int y, int width,
                Options& options) override;
  void drawArpeggio(AbstractCanvas& canvas, unsigned tick, int x, int y1, int y2, ARPEGGIO_MODE mode,
                    Options& options) override;
  void drawOrnament(AbstractCanvas& canvas, unsigned tick, int x, int y, ORNAMENT_TYPE type,
                    Options& options) override;
  void drawSection(AbstractCanvas& canvas, int x, const std::string& text, Options& options) override;
  void drawBeginAlternative(StartAlternative* alternative) override;
  void drawEndAlternative(AbstractCanvas& canvas, StartAlternative* alternative, int number, bool rightBar,
                          Position& position, Dimensions& box, Options& options) override;

  // Finding and marking what was drawn (line_targets.cpp)

  const std::vector<std::unique_ptr<Concept>>& getConcepts() const { return concepts_; }
  void clearConcept() { concepts_.clear(); }
  /// The latest tick first.
  void sortConcepts();
  /// The nearest concept within 38 units, or null.
  Concept* getConcept(float x, float y) const;
  /// Draws the concepts of that name in red on the marks canvas.
  void drawConcept(const std::string& name);
  void drawSingleConcept(Concept* shown);

  void prepareSelectable();
  /// Lets go of the targets, which become stale for whoever still holds them.
  void clearSelectable();
  const std::vector<std::shared_ptr<SelectableObject>>& getSelectables();
  /// The nearest target that is shown within 20 units, or an empty pointer.
  std::shared_ptr<SelectableObject> getSelectable(float x, float y);

  void markTick(uint32_t tick, CANVAS_COLOR color);
  void clearColors();
  void highlight(uint32_t tick, bool selection);
  /// Empty: the host draws the cursor, from ScoreGui::getHighlightPos.
  HightlightPosition getHighlightPos(uint32_t /*tick*/) const { return {}; }
  void clearHighlight();
  /// The tick drawn nearest to x; never the last one, which belongs to the next line.
  uint32_t getTickOfX(float x) const;

  const unsigned lineNumber;  ///< From 1.
  const int barNumber;        ///< Of the first bar, from 0.
  const int marginLeft;
  int contentWidth;
  uint32_t firstTick = 0;
  uint32_t lastTick = 1000;
  TickSet ticks;  ///< The last one is also the first of the next line.
  bool justify = true;
  float stretch = 1;
  int yStart = 0;   ///< On its canvas.
  int yOffset = 0;  ///< Of its canvas, when each line has its own.
  int systemTopY = 0;
  int systemBottomY = 0;
  // Set by whoever draws on the marks or the overlay canvas, so that it gets cleared.
  bool marksDrawn = false;
  bool highlightDrawn = false;

 private:
  struct Volta {
    const StartAlternative* alternative = nullptr;  ///< Null while no bracket is open.
    int startX = 0;
    bool leftBar = false;
  };

  void buildStaffLines();
  void stretchToWidth();
  void placeRowsAboveStaves(RowStack& rows);

  void createCanvases();
  void drawHeader();
  void drawStaffLines();
  void beforeDrawing();
  void drawColumn(uint32_t tick, Dimensions& column, double origin);
  void setDrawingContext(StaffLine& staffLine);
  void drawOpeningSigns(StaffLine& staffLine, const Dimensions& column);
  void drawSignChanges(StaffLine& staffLine, const Dimensions& column);
  void drawTempoChange(double x, StaffLine& staffLine);
  /// Draws a clef, signature or tempo mark at x, and answers its width.
  int drawStaffDrawable(Drawable& element, double x, StaffLine& staffLine, bool onTablature);
  int drawStaffKeySignatureChangeWithoutNeutral(const KeySignatureChange& key, double x,
                                                StaffLine& staffLine);
  void drawElements(StaffLine& staffLine, const Dimensions& column);
  void drawLastTick();
  void recordBars();

  ScoreGui& view_;
  const Line* previous_;
  std::shared_ptr<Options> options_;
  int height_ = 0;
  std::vector<std::unique_ptr<StaffLine>> staffLines_;
  bool hasFretDiagrams_ = false;

  CanvasPtr mainCanvas_;
  CanvasPtr overlayCanvas_;
  CanvasPtr marksCanvas_;
  Position position_;
  TextEmplacement sections_{16, Policy::Default};
  Volta volta_;
  bool drawn_ = false;
  std::vector<std::unique_ptr<Concept>> concepts_;
  std::vector<std::shared_ptr<SelectableObject>> selectables_;
};

}  // namespace marlo
