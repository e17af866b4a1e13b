#pragma once

#include <vector>

#include "core/canvas/palette.h"
#include "core/player/instrument/note_window.h"

namespace marlo {

class AbstractCanvas;
struct CanvasPoint;

struct FretboardStyle {
  /// Below 1, the neck is as high as the canvas.
  int neckHeight = 10000;
  /// Otherwise the neck lies at the bottom.
  bool centreNeck = true;
  /// By default the lowest string is at the top.
  bool reverseStrings = false;
  bool nutOnLeft = true;
};

/// A guitar neck, with a finger and a vibrating string for each sounding note.
class FretboardView {
 public:
  void drawFretboard(AbstractCanvas& canvas, int stringCount, int capo);
  void drawFretboardNotes(AbstractCanvas& canvas, const NoteWindow& window, CANVAS_COLOR noteColor) const;
  /// A dot on each string whose fret is from 1 to 20.
  void drawFingers(AbstractCanvas& canvas, const std::vector<int>& frets) const;

  FretboardStyle style;

 private:
  // Places along the neck are distances from the canvas edge at the nut's end.
  float fretDistance(int fret) const;
  /// Midway between a fret and the one before it.
  float fingerDistance(int fret) const;
  /// `across` runs from 0 at the neck's upper edge to 1 at its lower edge.
  CanvasPoint pointAt(float distance, float across) const;
  /// String 0 is the tuning's first.
  CanvasPoint pointOnString(float distance, int string) const;

  void fillAcross(AbstractCanvas& canvas, float from, float to) const;
  void drawNeck(AbstractCanvas& canvas) const;
  void drawFrets(AbstractCanvas& canvas) const;
  void drawStrings(AbstractCanvas& canvas) const;
  void drawCapo(AbstractCanvas& canvas) const;
  void drawFinger(AbstractCanvas& canvas, int string, int fret) const;

  float width_ = 0;
  float neckTop_ = 0;
  float neckHeight_ = 0;
  int stringCount_ = 0;
  int capo_ = 0;
};

}  // namespace marlo
