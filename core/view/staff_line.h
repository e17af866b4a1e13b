#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/layout/abstract_staff_line.h"
#include "core/layout/dimensions.h"
#include "core/view/concept.h"
#include "core/view/text_emplacement.h"

namespace marlo {

class Line;
class Staff;
struct RowStack;
struct StaffBar;

/// One staff within one printed line: where its five lines and its tablature lie, and the marks that run
/// along it.
class StaffLine final : public AbstractStaffLine {
 public:
  StaffLine(Line* owner, const StaffLine* lineBefore, Staff* shown)
      : staff(shown), line(owner), previous(lineBefore) {}

  // Layout and geometry (staff_line.cpp)

  /// Gathers the boxes of the line's ticks, and gives each syllable its row.
  void measure();
  void prepareLyrics();
  /// Stacks the staff, its rows and its tablature under the rows taken so far.
  void place(RowStack& rows, const Options& options);
  void addStaffBar(StaffBar* bar) { bars.push_back(bar); }

  void setStaffY(int y, const Options& options);
  int getStaffFirstLine() const { return staffLineY(2); }
  int getStaffHeight() const { return truncated(4.0 * spacing); }
  int getStaffMiddle() const override { return staffLineY(4); }
  /// In steps from the middle line, positive downwards.
  int getPitch(float y) const;

  void setTabY(int y, const Options& options);
  int getYOfStringForTabs(int string) const override;
  int getTabMiddle() const override { return truncated(tabTopY + tabHeight / 2.0); }
  int getTabBottom() const { return truncated(1.0 * tabTopY + tabHeight); }
  /// The nearest string of the tuning, counted from 0.
  int getString(float y, const std::vector<int>& tuning) const;

  // Bar lines run between these two.
  int getFirstLine(const Options& options) const;
  int getLastLine(const Options& options) const;

  // Drawing (staff_line_drawing.cpp)

  void drawTabLines(AbstractCanvas& canvas, int width, const Options& options) const;
  /// Forgets the drawing before, and continues the texts of the previous line.
  void drawFirstTick(AbstractCanvas& canvas, const Options& options);
  /// Draws whatever is still open as far as x. Answers like drawLastDynamic.
  int drawLastTick(AbstractCanvas& canvas, int x, Options& options);

  void drawLetRing(AbstractCanvas& canvas, const Chord* chord, Position& position, Dimensions& tickBox,
                   Options& options) override;
  void drawPalmMute(AbstractCanvas& canvas, const Chord* chord, Position& position, Dimensions& tickBox,
                    Options& options) override;
  void drawHarmonic(AbstractCanvas& canvas, const Chord* chord, Position& position, Dimensions& tickBox,
                    Options& options) override;
  /// A mark is drawn when the next one comes, since a hairpin runs up to that.
  void drawDynamic(AbstractCanvas& canvas, const Direction* direction, Position& position,
                   Dimensions& tickBox, Options& options) override;
  /// Draws the waiting mark, and answers the width it takes.
  int drawLastDynamic(AbstractCanvas& canvas, int endX, const Options& options);
  void drawPedal(AbstractCanvas& canvas, int x, bool down, Options& options) override;
  void drawLyric(AbstractCanvas& canvas, int x, const std::string& text, const Options& options);

  Staff* const staff;
  Line* const line;
  const StaffLine* const previous;  ///< The same staff in the line before, or null.
  std::vector<StaffBar*> bars;
  Dimensions box;
  int lyricRows = 0;
  int staffY = 0;  ///< Two spacings above the top line.
  int spacing = 0;
  // The room of the staff with the notes above and below it.
  int blockTop = 0;
  int blockBottom = 0;
  int pedalY = 0;
  int tabTopY = 0;
  int tabHeight = 0;
  int stringSpacing = 0;

 private:
  struct Span {
    int y = 0;
    std::optional<int> startX;
  };

  int staffLineY(int spacings) const { return truncated(staffY + 1.0 * spacings * spacing); }
  Span& span(SpanKind kind) { return spans_[static_cast<size_t>(kind)]; }
  template <SpanKind kKind>
  void drawSpan(AbstractCanvas& canvas, bool marked, const Position& position, const Dimensions& tickBox,
                Options& options);

  std::array<Span, 3> spans_;
  const Direction* pendingDynamic_ = nullptr;
  /// Where the waiting mark starts; empty until the line has one.
  std::optional<int> lastDynamicX_;
  int pedalFreeX_ = 0;
  TextEmplacement lyrics_{13, Policy::Default};
};

}  // namespace marlo
