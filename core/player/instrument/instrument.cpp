/*
 * Passes each drawing call to the view that matches the current kind, and keeps the set of staves
 * whose notes are shown. That set depends on the kind, so refresh_staffs has to run again after
 * the kind changes, and before drawInstrument, since the tablature's zoom is worked out from the
 * shown staves. The views keep their layout from the background drawing and use it for the notes.
 */
#include "core/player/instrument/instrument.h"

#include "core/base/tunings.h"
#include "core/canvas/abstract_canvas.h"
#include "core/score/score.h"

namespace marlo {

void Instrument::drawInstrument(AbstractCanvas& canvas, const Score& part, const EventList& events) {
  // Without an instrument the canvas is left as it is, not cleared.
  if (kind == InstrumentKind::None) return;
  canvasWidth_ = canvas.getWidth();
  canvas.reset();
  const int strings = static_cast<int>(part.getTuning().size());
  switch (kind) {
    case InstrumentKind::Piano:
      return piano.drawPiano(canvas, part);
    case InstrumentKind::Fretboard:
      return fretboard.drawFretboard(canvas, strings, part.getCapo());
    case InstrumentKind::TabLanes:
      return tablature_.drawGuitarTab(canvas, strings, minStringGapMs(events, shownStaffs_));
    case InstrumentKind::Drums:
      return drumKit_.drawDrums(canvas);
    case InstrumentKind::Rhythm:
      return lanes_.drawRhythm(canvas);
    case InstrumentKind::None:
      return;
  }
}

void Instrument::drawNotes(AbstractCanvas& canvas, const NoteWindow& window, const LaneJudge& judge) {
  if (kind == InstrumentKind::None) return;
  canvas.reset();
  switch (kind) {
    case InstrumentKind::Piano:
      return piano.drawPianoNotes(canvas, window);
    case InstrumentKind::Fretboard:
      return fretboard.drawFretboardNotes(canvas, window, noteColor);
    case InstrumentKind::TabLanes:
      return tablature_.drawGuitarTabNotes(canvas, window);
    case InstrumentKind::Drums:
      return drumKit_.drawDrumsNotes(canvas, window);
    case InstrumentKind::Rhythm:
      // The lanes need only the clock from the window; the notes to draw are those that the judge
      // last collected.
      return lanes_.drawRhythmNotes(canvas, window.now, judge);
    case InstrumentKind::None:
      return;
  }
}

void Instrument::refresh_staffs(const Score& part) {
  shownStaffs_.clear();
  for (const auto& staff : part.getStaffs()) {
    // A view of several tracks borrows its staves, so each is asked for its own part.
    const bool percussion = staff->getScore() && staff->getScore()->isPercussion();
    // A staff without a score counts as not percussive, so the drum kit leaves it out. The set
    // holds bare pointers and does not keep the staves alive.
    if (percussion == (kind == InstrumentKind::Drums)) shownStaffs_.insert(staff.get());
  }
}

// The piano's colours are keyed by the same staff pointers, so both are dropped together;
// otherwise a new staff at a reused address could inherit an old entry.
void Instrument::forgetStaffs() {
  shownStaffs_.clear();
  piano.forgetStaffColors();
}

void Instrument::drawChordFinderGuitar(AbstractCanvas& canvas) {
  canvas.reset();
  // This replaces the layout that the shared fretboard holds, so drawInstrument must run again
  // before score notes are drawn on it.
  fretboard.drawFretboard(canvas, static_cast<int>(DEFAULT_GUITAR_TUNING.size()), 0);
}

void Instrument::drawChordFinderNotes(AbstractCanvas& canvas) const {
  canvas.reset();
  fretboard.drawFingers(canvas, chordFinderFrets);
}

}  // namespace marlo
