#pragma once

#include <string>
#include <vector>

#include "core/view/editor/score_editor.h"
#include "core/view/score_gui.h"
#include "tests/support/log_capture.h"
#include "tests/support/playback/recording_manager.h"

namespace test {

struct Point {
  int x;
  int y;
};

/// A host in edit mode that shows the first track. Places in the song are given in whole notes.
class EditingHost : public RecordingManager {
 public:
  explicit EditingHost(const std::vector<Track>& tracks);

  /// The head of the highest note, or the rest, of a voice of the view's first staff.
  Point beatAt(double place, uint32_t voice = 1) const;
  /// On the tablature of one of the view's staves.
  Point stringAt(double place, int string, size_t staff = 0) const;
  void click(Point point);
  void type(const std::string& keys);
  void undo() { keyPress('Z', 1); }

  /// A voice of a track's first staff, such as "60+64:4 r:8. _ 62:2 |": MIDI numbers and note values, with
  /// "_" for a gap and "|" for a bar line.
  std::string outline(unsigned track = 0, uint32_t voice = 1) const;
  /// The notation text of all parts.
  std::string text() const;

  void resetEditButton() override { menu.clear(); }
  void addEditButton(marlo::ButtonType button) override { menu += toString(button) + " "; }
  void highlightEditButton(marlo::ButtonType button) override { menu += "[" + toString(button) + "]"; }

  /// The labels of the buttons, then those of the highlighted ones in brackets.
  std::string menu;
  LogCapture log;
};

}  // namespace test
