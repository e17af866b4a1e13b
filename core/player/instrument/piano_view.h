#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/canvas/palette.h"
#include "core/player/instrument/note_window.h"
#include "core/player/touch_point.h"

namespace marlo {

class AbstractCanvas;

/// A keyboard that spans a part's notes, with a bar falling towards its key for each of them.
class PianoView {
 public:
  void drawPiano(AbstractCanvas& canvas, const Score& part);
  void drawPianoNotes(AbstractCanvas& canvas, const NoteWindow& window);
  /// The distinct keys under the points, in the order of the points.
  std::vector<uint8_t> tapOn(const std::vector<TouchPoint>& points);

  /// Blue, red and green in turn, in the order in which staves are first asked for.
  CANVAS_COLOR getStaffColor(const Staff* staff);
  void forgetStaffColors() { staffColors_.clear(); }

 private:
  void layOut(int lowKey, int highKey, float height);
  float widthOf(int key) const;
  /// -1 when there is none.
  int keyAt(TouchPoint point) const;
  void fillKey(AbstractCanvas& canvas, int key, float inset) const;
  /// The y at which something stands that is due in `aheadMs`.
  double yOf(double aheadMs) const;
  void drawBar(AbstractCanvas& canvas, const PlayerNoteOn& note, double aheadMs);
  void drawBarLine(AbstractCanvas& canvas, int number, double aheadMs) const;

  float width_ = 0;
  float whiteWidth_ = 0;
  float whiteHeight_ = 0;
  float blackWidth_ = 0;
  float blackHeight_ = 0;
  float keyTop_ = 0;
  /// The left edge of each key.
  std::map<int, float> keyX_;
  std::vector<uint8_t> touchedKeys_;
  std::unordered_map<const Staff*, CANVAS_COLOR> staffColors_;
};

}  // namespace marlo
