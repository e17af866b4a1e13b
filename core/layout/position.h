#pragma once

namespace marlo {

enum class PlaceInLine {
  First = 0,
  Inner = 1,
  Last = 2,  ///< Printed again as the first tick of the next line.
};

/// The cursor of a printed line: where the tick being drawn lies on the staff being drawn.
struct Position {
  int y = 0;  ///< The staff's origin, two line spacings above its first line.
  PlaceInLine place = PlaceInLine::Inner;
  int noteX = 0;  ///< Where the note heads of the tick stand.
  unsigned tick = 0;
  float wordsIndent = 0;  ///< From noteX to where the next words of the tick find room.
  int barX = 0;           ///< Where the tick's bar line stands.
  int lineWidth = 0;
  int barTopY = 0;
  int barBottomY = 0;

  // The rows above the staves.
  int headerY = 0;
  int rhythmMarkY = 0;
  int tempoY = 0;
  int fretDiagramY = 0;
  int voltaY = 0;

  bool headShifted = false;  ///< Set by a chord for a note that stands on the far side of the stem.
};

}  // namespace marlo
