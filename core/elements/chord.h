#pragma once

#include <memory>
#include <vector>

#include "core/elements/beam.h"
#include "core/elements/beat.h"
#include "core/elements/note.h"

namespace marlo {

/// The notes that sound together at one tick of one voice. A lone note is a chord too.
class Chord final : public ElementOf<ElementKind::Chord, LilyPlace::Beat, Beat> {
 public:
  using Notes = std::vector<std::unique_ptr<Note>>;

  /// A quarter without notes.
  Chord() = default;
  explicit Chord(const NoteDuration& duration) : ElementOf(duration) {}

  std::unique_ptr<Drawable> clone() const override;
  /// The chord struck again, as "q" writes it: its value and notes without bends, voice or marks.
  std::unique_ptr<Chord> repeated() const;

  /// Appends the note and answers it.
  Note& addNote(std::unique_ptr<Note> note);
  const Notes& getNotes() const { return notes_; }
  /// For taking notes out; new ones go through addNote.
  Notes& getNotes() { return notes_; }

  /// The average diatonic number; 0 without notes.
  unsigned getPitch() const;
  /// The average MIDI number; 0 without notes.
  uint8_t getValue() const;

  /// A grace chord has no length.
  double getTicks() const override { return grace ? 0 : Beat::getTicks(); }
  unsigned getMinResolution() const override { return grace ? 1 : Beat::getMinResolution(); }

  // For every note.
  void letRing();
  void slide(SlideType type);

  // Of any note.
  bool isLetRing() const;
  bool isPalmMute() const;
  bool isHarmonic() const;

  /// Ties the notes that `next` has too. With null, every note is marked as tied on.
  void tieTo(Chord* next);
  /// Links note to note, or all notes to a lone one. Nothing happens for null.
  void slideFrom(Chord* previous);
  /// Links each note to the first note of `previous` on the same string.
  void slurTabFrom(Chord* previous);

  std::string lily(bool plain, bool tab) const override;

  // Stems and beams.

  void beamTo(Chord* next) { beam.next = next; }
  /// Joins the group that `previous` ends; null starts a new one.
  void beamFrom(Chord* previous);
  /// Closes the group that ends with this chord.
  void initBeam(const Options& options);
  void setStemDirection(STEM_DIRECTION direction) { beam.stemDirection = direction; }
  /// Decides the direction of this chord and of its grace chords.
  void setStemDirection(const Options& options);
  STEM_DIRECTION getStemDirection() const { return beam.stemDirection; }

  // Layout and drawing.

  /// Sorts the notes, and those of the grace chords, highest first, as drawing needs them.
  void prepareTick();
  /// The options' scale, smaller for a grace chord.
  float getScale(const Options& options) const;
  void setLineNumber(unsigned number) override;
  void setDimension(Dimensions& box, Options& options) override;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) override;
  void highlight(AbstractCanvas& canvas, Options& options) override;

  // The articulations, ornaments, techniques and arpeggios attached, which stand around the notes.
  void setDimensionDirection(Dimensions& box, const Options& options) const;
  void drawDirection(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options);
  void drawTabDirection(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) const;

  // Each opens its span on the staff line when a note carries the mark, and closes it otherwise.
  void drawPalmMute(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) const;
  void drawLetRing(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) const;
  void drawHarmonic(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) const;

  bool grace = false;
  uint8_t tremolo = 0;       ///< The number of strokes.
  int8_t transposition = 0;  ///< The semitones by which the staff has moved the written notes.
  Beam beam{this};

 private:
  std::unique_ptr<Chord> copyNotes() const;
  void measureNotes(Dimensions& box, Options& options);
  float stemLength(float scale) const;
  void drawNotes(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options);
  void drawTremolo(AbstractCanvas& canvas, float scale) const;
  void drawSlur(AbstractCanvas& canvas, unsigned tick, Options& options) const;

  Notes notes_;
  float accidentalColumnWidth_ = 0;
  float headColumnWidth_ = 0;
  bool hasSeconds_ = false;  ///< Two notes lie one step apart, so their heads stand side by side.
};

}  // namespace marlo
