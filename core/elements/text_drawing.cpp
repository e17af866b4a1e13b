// The elements that stand in rows above and below the staff: lyrics, sections and directions.

#include "core/canvas/abstract_canvas.h"
#include "core/elements/direction.h"
#include "core/elements/lyrics.h"
#include "core/elements/section.h"
#include "core/layout/abstract_line.h"
#include "core/layout/abstract_staff_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

int textRow(const Options& options) { return truncated(20 * options.scale); }

int signRow(const Options& options) { return truncated(13 * options.scale); }

/// Leaves a gap after whatever stands before them at the tick.
void drawWords(AbstractCanvas& canvas, Position& position, float y, float size, const std::string& words) {
  // An indent of 0 means that these are the first words at the tick, which need no gap. With size
  // 10, words 40 wide start at 0 and the next ones at 45.
  if (position.wordsIndent > 0) position.wordsIndent += size / 2;
  Lyrics::drawAtStatic(canvas, position.noteX + position.wordsIndent, y, size, words);
  // The indent stays in the position, which is how the next direction at this tick knows where the
  // words ended.
  position.wordsIndent += AbstractCanvas::measureText(words, size);
}

}  // namespace

void Lyrics::setDimension(Dimensions& box, Options& options) { box.lyricsHeight = textRow(options); }

// Rows of lyrics are stacked 15 units apart from lyricsTopY, with row 0 at the top, so the staff
// line must have its lyricsTopY before this runs.
void Lyrics::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  const float s = options.scale;
  drawAtStatic(canvas, position.noteX, options.currentStaffLine->lyricsTopY + 15 * s * row, 12 * s, text);
}

// Takes y as the top of the text and adds the size to reach the baseline that fillText expects.
// drawWords uses it too, so a change here also moves the directions.
void Lyrics::drawAtStatic(AbstractCanvas& canvas, float x, float y, float size, const std::string& words) {
  canvas.save();
  canvas.setFont(Font::ofSize(size));
  canvas.fillText(words, x, y + size);
  canvas.restore();
}

void Section::setDimension(Dimensions& box, Options& options) { box.sectionRow = textRow(options); }

// An empty name draws nothing, though setDimension still keeps a row for it.
void Section::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  if (!text.empty()) options.currentLine->drawSection(canvas, position.noteX, text, options);
}

// Text needs the taller row, and the signs for dynamics and pedals the lower one. A type not named
// here reserves no room, just as drawAt draws nothing for it.
void Direction::setDimension(Dimensions& box, Options& options) {
  if (type == DirectionType::Text) box.dynamicsRow = textRow(options);
  if (type == DirectionType::Dynamic || type == DirectionType::Wedge) box.dynamicsRow = signRow(options);
  if (type == DirectionType::Pedal) box.pedalRow = signRow(options);
}

// Text is placed here through drawWords, while dynamics, wedges and pedal marks are handed to the
// current staff line, which must therefore be set.
void Direction::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  AbstractStaffLine& staffLine = *options.currentStaffLine;
  switch (type) {
    case DirectionType::Text:
      return drawWords(canvas, position, staffLine.dynamicsY, 10 * options.scale, text);
    case DirectionType::Dynamic:
    case DirectionType::Wedge:
      return staffLine.drawDynamic(canvas, this, position, box, options);
    case DirectionType::Pedal:
      return staffLine.drawPedal(canvas, position.noteX, flag, options);
    default:
      return;
  }
}

}  // namespace marlo
