#pragma once

#include <string>
#include <vector>

#include "core/canvas/palette.h"
#include "core/player/instrument/drum_kit_view.h"
#include "core/player/instrument/fretboard_view.h"
#include "core/player/instrument/lanes_view.h"
#include "core/player/instrument/note_window.h"
#include "core/player/instrument/piano_view.h"
#include "core/player/instrument/tablature_view.h"

namespace marlo {

enum class InstrumentKind { None = 0, Piano = 1, Fretboard = 2, TabLanes = 3, Drums = 4, Rhythm = 5 };

/// The instrument under the score: a background that is drawn when it changes, and on a second canvas the
/// notes, drawn every frame.
class Instrument {
 public:
  /// Clears the canvas and draws the instrument for a part, at the canvas's size.
  void drawInstrument(AbstractCanvas& canvas, const Score& part, const EventList& events);
  /// Clears the canvas and draws the notes over the instrument as it was last drawn.
  void drawNotes(AbstractCanvas& canvas, const NoteWindow& window, const LaneJudge& judge);

  /// The drum kit shows a part's percussion staves; every other kind shows the rest.
  void refresh_staffs(const Score& part);
  void forgetStaffs();
  const StaffSet& shownStaffs() const { return shownStaffs_; }
  double canvasWidth() const { return canvasWidth_; }

  /// The piano keys under the points; they stay lit until the next call.
  std::vector<uint8_t> tapOn(const std::vector<TouchPoint>& points) { return piano.tapOn(points); }

  /// A six-string fretboard without a score, and a dot for each of `chordFinderFrets`.
  void drawChordFinderGuitar(AbstractCanvas& canvas);
  void drawChordFinderNotes(AbstractCanvas& canvas) const;

  InstrumentKind kind = InstrumentKind::None;
  /// The colour of the sounding notes on the fretboard.
  CANVAS_COLOR noteColor = BLUE;
  /// The last judgement.
  std::string judgementText;
  /// A fret for each string.
  std::vector<int> chordFinderFrets;

  PianoView piano;
  FretboardView fretboard;

 private:
  TablatureView tablature_;
  DrumKitView drumKit_;
  LanesView lanes_;
  StaffSet shownStaffs_;
  double canvasWidth_ = 200;
};

}  // namespace marlo
