#pragma once

#include "core/player/instrument/note_window.h"

namespace marlo {

class AbstractCanvas;

/// A picture of a drum kit, with a fading ring on each drum that sounds.
class DrumKitView {
 public:
  void drawDrums(AbstractCanvas& canvas);
  void drawDrumsNotes(AbstractCanvas& canvas, const NoteWindow& window) const;

 private:
  float scale_ = 1;
};

}  // namespace marlo
