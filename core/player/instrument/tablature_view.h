#pragma once

#include "core/player/instrument/note_window.h"

namespace marlo {

class AbstractCanvas;

/// The shortest time between two notes of the staves on one string; at most 2,000 ms.
double minStringGapMs(const EventList& events, const StaffSet& staves);

/// One line for each string, on which fret numbers slide leftwards to the present.
class TablatureView {
 public:
  /// Shows as much time as it can while notes that lie `stringGapMs` apart stay readable.
  void drawGuitarTab(AbstractCanvas& canvas, int stringCount, double stringGapMs);
  void drawGuitarTabNotes(AbstractCanvas& canvas, const NoteWindow& window) const;

 private:
  float yOf(int string) const;
  void drawGuitarTabNote(AbstractCanvas& canvas, const Note& note, double aheadMs, double lengthMs) const;

  int stringCount_ = 0;
  float width_ = 0;
  float laneHeight_ = 0;
  float radius_ = 0;
  double windowMs_ = 1;
};

}  // namespace marlo
