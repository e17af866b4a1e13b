#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/elements/drawable.h"
#include "core/elements/drum_map.h"
#include "core/elements/pitches.h"
#include "core/layout/marks.h"

namespace marlo {

class Chord;

/// Where a note was last drawn.
struct NotePosition {
  float staffX = 0;
  float staffY = 0;
  float headWidth = 0;
  float tabX = 0;
  float tabY = 0;
  float tabWidth = 0;
};

/// One pitch of a chord, which owns it. Its links to other notes own nothing.
class Note {
 public:
  static constexpr int8_t kNoFinger = -1;
  static constexpr uint8_t kFullVelocity = 127;

  /// A c in octave 4, one octave below middle C.
  explicit Note(Chord* chord) : chord_(chord) {}
  Note(unsigned step, Chord* chord) : chord_(chord) { setValue(step); }
  /// A copy for another chord, of all that was written and without links.
  Note(Chord* chord, const Note& other) : chord_(chord), written_(other.written_) {}
  Note(const Note&) = delete;
  Note& operator=(const Note&) = delete;

  Chord* getChord() const { return chord_; }
  void setChord(Chord* chord) { chord_ = chord; }

  // Pitch. Steps run from 0 (c) to 6 (b); middle C is in octave 5.

  /// The MIDI number, kept to 8 bits.
  uint8_t getValue() const;
  /// The MIDI number that the step, octave and accidentals make, which may lie beyond 8 bits.
  int getFullValue() const;
  /// MIDI can play the note: its full value lies within 0 to 127.
  bool isPlayable() const { return getFullValue() >= 0 && getFullValue() <= kHighestMidiNote; }
  uint8_t getNonAccidentalValue() const { return static_cast<uint8_t>(getValue() - written_.accidentals); }
  /// The diatonic number: step + 7 x octave.
  unsigned getPitch() const { return written_.step + 7u * written_.octave; }
  void setPitch(unsigned pitch);
  /// Spells a MIDI number with sharps. Kept to 8 bits, but a number below -128 or above 255 stops at that
  /// edge, so that a pitch that cannot be played does not wrap into one that can.
  void loadFromMidi(int midi);
  /// Spells a MIDI number with flats.
  void loadFromMidiBemol(int midi);
  uint8_t getStep() const { return written_.step; }
  /// Sets the step, not the MIDI number.
  void setValue(unsigned step) { written_.step = static_cast<uint8_t>(step); }
  uint8_t getOctave() const { return written_.octave; }
  void setOctave(int octave) { written_.octave = static_cast<uint8_t>(octave); }
  /// Sharps count up, flats down.
  int8_t getAccidentals() const { return written_.accidentals; }
  void setAccidentals(int count) { written_.accidentals = static_cast<int8_t>(count); }
  void addAccidental(int count) { setAccidentals(written_.accidentals + static_cast<int8_t>(count)); }

  // Strings and fingers.

  /// Counted from 0; also 0 without a string.
  unsigned getString() const { return written_.string == 0 ? 0 : written_.string - 1u; }
  /// Counted from 1; 0 without a string.
  uint8_t getStringNumber() const { return written_.string; }
  /// Counted from 1; 0 for none.
  void setString(int number) { written_.string = static_cast<uint8_t>(number); }
  /// Finds the fret, and a string too unless the note has one on which it can be reached.
  void setString(const std::vector<int>& tuning, int capo);
  uint8_t getFret() const { return written_.fret; }
  void setFret(int fret) { written_.fret = static_cast<uint8_t>(fret); }
  int8_t getFinger() const { return written_.finger; }
  void setFinger(int finger) { written_.finger = static_cast<int8_t>(finger); }

  // Playing effects.

  uint8_t getVelocity() const { return written_.velocity; }
  void setVelocity(int velocity) { written_.velocity = static_cast<uint8_t>(velocity); }
  bool isDeadnote() const { return written_.dead; }
  void setDeadnote(bool on = true) { written_.dead = on; }
  bool hasLetRing() const { return written_.letRing; }
  void setLetRing(bool on = true) { written_.letRing = on; }
  bool hasPalmMute() const { return written_.palmMute; }
  void setPalmMute(bool on = true) { written_.palmMute = on; }
  bool isHarmonic() const { return written_.harmonic; }
  void setHarmonic(bool on = true) { written_.harmonic = on; }
  const BendPoints& getBendPoints() const { return written_.bendPoints; }
  void setBendPoints(BendPoints points) { written_.bendPoints = std::move(points); }
  SlideType getSlide() const { return written_.slide; }
  void slide(SlideType type) { written_.slide = type; }

  // Ties, slides and the slurs of the tablature.

  /// Marks the note as tied on, and links it to `next` when that is given.
  void tieTo(Note* next);
  void untie();
  /// Forgets the notes before and after; the mark stays.
  void clearTieLinks() { tie_ = {}; }
  bool getContinued() const { return written_.tiedOn; }
  Note* getTieNext() const { return tie_.next; }
  Note* getTiePrevious() const { return tie_.previous; }
  /// The length in ticks with all notes tied after this one.
  double getTotalDuration(unsigned resolution) const;

  /// Links the two notes and gives `previous` the slide ToNext.
  void slideFrom(Note* previous);
  Note* getSlideFrom() const { return slide_.previous; }
  Note* getSlideTo() const { return slide_.next; }

  void slurTabFrom(Note* previous);
  void clearSlurTab() { tabSlur_ = {}; }
  Note* getSlurTabFrom() const { return tabSlur_.previous; }
  Note* getSlurTabTo() const { return tabSlur_.next; }

  std::string lily(bool plain, bool tab) const;

  // Layout and drawing.

  /// The accidental signs that the note needs, after which its accidental is in force in the measure.
  int countAccidentals(Options& options) const;
  int countAccidentalsWithoutSet(const Options& options) const;
  void setDimension(Dimensions& box, const Options& options) const;
  void drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options);
  /// The slide from the note before, once both heads are drawn.
  void drawSlide(AbstractCanvas& canvas, unsigned tick, Options& options) const;
  /// Answers the width of the fret's digits.
  float drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options);
  /// Draws leftwards from x, and answers whether a sign was needed.
  bool drawAccidentals(AbstractCanvas& canvas, int x, Options& options) const;
  void drawBase(AbstractCanvas& canvas, float x, float y, float scale) const;
  void drawTabBase(AbstractCanvas& canvas, float x, float y, float scale) const;
  void drawBend(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options,
                unsigned width) const;
  void highlight(AbstractCanvas& canvas, Options& options) const;

  const NotePosition& getDrawn() const { return drawn_; }
  void setLineNumber(unsigned number) { lineNumber_ = number; }
  unsigned getLineNumber() const { return lineNumber_; }

 private:
  /// What a copy keeps.
  struct Written {
    BendPoints bendPoints;
    SlideType slide = SlideType::None;
    uint8_t step = 0;
    uint8_t octave = 4;
    int8_t accidentals = 0;
    uint8_t string = 0;
    uint8_t fret = 0;
    int8_t finger = kNoFinger;
    uint8_t velocity = kFullVelocity;
    bool tiedOn = false;
    bool harmonic = false;
    bool dead = false;
    bool letRing = false;
    bool palmMute = false;
  };

  struct Links {
    Note* previous = nullptr;
    Note* next = nullptr;
  };

  bool onSameLine(const Note& other) const { return other.lineNumber_ == lineNumber_; }
  /// False for a note on another line and for a grace note, which have no x on this line's tablature.
  bool sharesTablatureWith(const Note& other) const;
  bool showsOnTablature() const { return !tie_.previous && written_.string != 0; }
  float headWidth(float scale) const;
  void drawTies(AbstractCanvas& canvas, const Position& position, const Dimensions& box, float scale) const;
  void drawTabSlur(AbstractCanvas& canvas, unsigned tick, Options& options) const;
  void drawTabSlides(AbstractCanvas& canvas, unsigned tick, Options& options) const;

  Chord* chord_;
  Written written_;
  Links tie_;
  Links slide_;
  Links tabSlur_;
  NotePosition drawn_;
  unsigned lineNumber_ = 0;
  HeadForm headForm_ = HeadForm::ByDuration;
};

}  // namespace marlo
