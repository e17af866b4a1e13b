#pragma once

#include <limits>

#include "core/layout/marks.h"

namespace marlo {

/// The layout box of an element, of a tick or of a run of ticks. Sums saturate and never overflow.
struct Dimensions {
  /// Makes room on the side of the note heads.
  void addRelativeBottomOfChord(float amount, STEM_DIRECTION stem);
  /// Makes room on the side of the stem.
  void addRelativeTopOfChord(float amount, STEM_DIRECTION stem);

  int getTotalPaddingLeft() const;
  int getTotalWidth() const;
  int getTotalHeight() const;
  int getTotalYMax() const { return yMax; }
  int getTotalYMin() const { return yMin; }

  /// Keeps the higher of each row.
  void littleMerge(const Dimensions& other);
  /// Grows to hold both boxes. Lyrics stack; grace padding and right padding stay as they are.
  void merge(const Dimensions& other);
  void addForChord(const Dimensions& other) { merge(other); }
  /// Like merge; the grace chords of a tick stand side by side.
  void addForTick(const Dimensions& other);
  /// Merges the vertical extents and the rows only.
  void addForStaffBar(const Dimensions& other);

  // Relative to the staff's origin.
  int yMin = std::numeric_limits<int>::max();
  int yMax = 0;
  int extraHeight1 = 0;
  int extraHeight2 = 0;

  // From left to right.
  int signsPadding = 0;   ///< Clef, key and time signatures.
  int repeatPadding = 0;  ///< A start repeat.
  int barPadding = 0;     ///< Any other bar line.
  int gracePadding = 0;
  int accidentalPadding = 0;  ///< Accidentals and arpeggios.
  int fingerPadding = 0;
  int width = 0;
  int paddingRight = 0;

  // The heights of the rows above and below the staff.
  int rhythmMarkRow = 0;
  int sectionRow = 0;
  int tempoRow = 0;
  int fretDiagramRow = 0;
  int voltaRow = 0;
  int palmMuteRow = 0;
  int letRingRow = 0;
  int harmonicRow = 0;
  int dynamicsRow = 0;  ///< Also holds text directions and wedges.
  int pedalRow = 0;
  int lyricsHeight = 0;

  // Written by the score view.
  int x = 0;      ///< In the score before it is broken into lines.
  int lineX = 0;  ///< Of the note heads on the printed line.
  int barX = 0;   ///< Of the bar line on the printed line.

  int graceOffset = 0;  ///< The width of the grace chords drawn so far; 0 before a tick is drawn.
  bool hasArpeggio = false;
};

}  // namespace marlo
