/*
 * Measures and draws a note on the staff and on the tablature, and remembers where it was put.
 * drawAt and drawTabAt store the position first; ties, slides, slurs, accidentals and highlights
 * then read it back, so a note must be drawn before anything that joins it to a later one. Line
 * numbers must be set by then too, because a link to a note on another line is drawn differently
 * or left out. Accidentals also depend on the current key signature, which changes as notes are
 * counted.
 */
#include <algorithm>
#include <cstdlib>

#include "core/base/limits.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/note.h"
#include "core/layout/abstract_line.h"
#include "core/layout/abstract_staff_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

// Two sharps against one in force differ by 1. The cap bounds the work for extreme accidentals.
int signsBetween(int accidental, int inForce) {
  return std::min(std::abs(accidental - inForce), limits::kMaxRepeatedSigns);
}

}  // namespace

int Note::countAccidentalsWithoutSet(const Options& options) const {
  return signsBetween(written_.accidentals, options.currentKeySignature->get(written_.step, written_.octave));
}

// Changes the key signature, so a second call for the same note answers 0. Measuring ahead of
// drawAccidentals on the same signature must use countAccidentalsWithoutSet, or the sign would not
// be drawn.
int Note::countAccidentals(Options& options) const {
  const int count = countAccidentalsWithoutSet(options);
  if (count != 0) options.currentKeySignature->set(written_.step, written_.octave, written_.accidentals);
  return count;
}

float Note::headWidth(float scale) const {
  // The head of a whole note is wider than the others.
  return scale * (chord_->getDuration().getBase() == 1 ? 14.5f : 9.5f);
}

void Note::setDimension(Dimensions& box, const Options& options) const {
  const float s = options.scale;
  // drawAt and drawTabAt read this width from the box, so the box must be measured before drawing.
  box.width = truncated(headWidth(s));
  box.yMin = options.currentClef->getPosition(getPitch(), s, getValue());
  box.yMax = truncated(box.yMin + 9.0 * s);
  if (written_.finger != kNoFinger) box.fingerPadding = truncated(10 * s);
}

void Note::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  const KeyChange& clef = *options.currentClef;
  const float s = options.scale;
  const float headScale = chord_->getScale(options);
  // Kept in the note, so that highlight repaints the same form without asking the clef again.
  headForm_ = clef.isPercussion() ? KeyChange::getDrumForm(getValue()) : HeadForm::ByDuration;

  const float x = position.noteX + (position.headShifted ? headWidth(headScale) : 0);
  // A small head moves down to stay centred on its line.
  const float y =
      static_cast<float>(position.y) + clef.getPosition(getPitch(), s, getValue()) + (s - headScale) * 4;
  // Must come before drawTies, which takes its end point from here.
  drawn_.staffX = x;
  drawn_.staffY = y;
  drawn_.headWidth = box.width;

  drawBase(canvas, x, y, headScale);
  const int step = clef.getRelativePitchFromValue(getPitch(), getValue());
  if (const int ledgerLines = KeyChange::ledgerLinesAt(step)) {
    canvas.drawStaffExtender(x, position.y, ledgerLines, headScale, s);
  }
  const int dots = std::min<int>(chord_->getDuration().getDots(), limits::kMaxRepeatedSigns);
  // The dots of a note on a line stand in the space above, where they can be seen.
  const int dotLift = step % 2 == 0 ? 0 : staffSpacing(s) / 2;
  for (int dot = 0; dot < dots; ++dot) canvas.drawDot(x + dot * 10 * s, y - dotLift, s);
  drawTies(canvas, position, box, s);
  if (written_.finger != kNoFinger) {
    canvas.drawTabN(static_cast<uint8_t>(written_.finger), x - 8 * s, y, 0.8f * s);
  }
}

void Note::drawBase(AbstractCanvas& canvas, float x, float y, float scale) const {
  // A form given by a percussion clef wins over the dead mark, and the dead mark wins over the
  // duration.
  switch (headForm_) {
    case HeadForm::Filled:
      return canvas.drawNoteHead(x, y, scale);
    case HeadForm::Diamond:
      return canvas.drawNoteHarmonic(x, y, scale);
    case HeadForm::Cross:
      return canvas.drawNoteDead(x, y, scale);
    case HeadForm::Triangle:
      return canvas.drawNoteTriangle(x, y, scale);
    case HeadForm::ByDuration:
      break;
  }
  if (written_.dead) return canvas.drawNoteDead(x, y, scale);
  const unsigned base = chord_->getDuration().getBase();
  if (base == 1) return canvas.drawNoteWhole(x, y, scale);
  if (base == 2) return canvas.drawNoteHeadHalf(x, y, scale);
  canvas.drawNoteHead(x, y, scale);
}

void Note::drawTies(AbstractCanvas& canvas, const Position& position, const Dimensions& box,
                    float scale) const {
  const float x = drawn_.staffX;
  const float y = drawn_.staffY;
  // On one line the later note draws the whole tie. Across a line break it takes two pieces: this
  // note draws to the end of its line, and the next one draws a short piece over the space left
  // for accidentals.
  if (tie_.next && !onSameLine(*tie_.next)) canvas.drawTie(x, position.lineWidth, y, scale);
  if (!tie_.previous) return;
  if (onSameLine(*tie_.previous)) {
    canvas.drawTie(tie_.previous->drawn_.staffX, x, y, scale);
  } else {
    canvas.drawTie(x, x - box.accidentalPadding, y, scale);
  }
}

void Note::drawSlide(AbstractCanvas& canvas, unsigned tick, Options& options) const {
  // A slide from another line is not drawn on the staff, nor is one into a note that itself slides
  // out.
  if (!slide_.previous || !onSameLine(*slide_.previous) || written_.slide == SlideType::OutOf) return;
  const float s = options.scale;
  const NotePosition& from = slide_.previous->drawn_;
  // A grace note stands too close for a gap.
  const Chord& source = *slide_.previous->chord_;
  const float indent =
      source.grace ? slide_.previous->headWidth(source.getScale(options)) : from.headWidth + 4 * s;
  // Starts right of the earlier head and stops 3 units short of this one.
  options.currentLine->drawSlide(canvas, tick, truncated(from.staffX + indent),
                                 truncated(from.staffY + 5 * s), truncated(drawn_.staffX - 3 * s),
                                 truncated(drawn_.staffY + 5 * s), s);
}

bool Note::drawAccidentals(AbstractCanvas& canvas, int x, Options& options) const {
  if (countAccidentals(options) == 0) return false;
  const float scale = chord_->getScale(options);
  // The count is not 0, so another accidental is in force and a natural has to cancel it.
  if (written_.accidentals == 0) canvas.drawAccidentalNatural(x, drawn_.staffY, scale);
  const auto drawSign =
      written_.accidentals < 0 ? &AbstractCanvas::drawAccidentalFlat : &AbstractCanvas::drawAccidentalSharp;
  // Draws all of the note's own signs, not just the difference: a double sharp after a sharp
  // counts 1 but shows two signs.
  for (int signs = signsBetween(written_.accidentals, 0); signs > 0; --signs) {
    (canvas.*drawSign)(x, drawn_.staffY, scale);
    // The signs overlap less than a full width apart, each further left.
    x = truncated(x - 4.5 * options.scale);
  }
  return true;
}

void Note::highlight(AbstractCanvas& canvas, Options& options) const {
  if (options.showsStaff()) drawBase(canvas, drawn_.staffX, drawn_.staffY, options.scale);
  if (options.showsTablature()) drawTabBase(canvas, drawn_.tabX, drawn_.tabY, options.scale);
}

float Note::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  const float s = options.scale;
  // Stored even when nothing is shown, as for a tied note, because a later slur or slide may start
  // here.
  drawn_.tabX = position.noteX;
  drawn_.tabY = options.currentStaffLine->getYOfStringForTabs(static_cast<int>(getString())) - 5 * s;
  if (!showsOnTablature()) return 0;

  // Two digits need more room than one; a dead note takes a single sign whatever its fret.
  drawn_.tabWidth = s * (written_.fret < 10 || written_.dead ? 8.81f : 14.81f);
  // Centres the digits in the column: a width of 8.81 in a box of 20 moves them right by 5.595.
  drawn_.tabX += (box.width - drawn_.tabWidth) / 2;
  if (!written_.dead) {
    // Wipes what lies behind the digits, so it must come before they are drawn.
    canvas.clearRect(drawn_.tabX, drawn_.tabY, drawn_.tabWidth, s * 10.05f);
    if (!written_.bendPoints.empty()) {
      drawBend(canvas, position, box, options, truncated<unsigned>(drawn_.tabWidth));
    }
  }
  drawTabBase(canvas, drawn_.tabX, drawn_.tabY, s);
  if (written_.dead) {
    options.currentLine->drawNoteDead(canvas, position.tick, truncated(drawn_.tabX), truncated(drawn_.tabY),
                                      s);
  }
  // Slurs and slides need the final tabX and tabWidth, so they come last.
  drawTabSlur(canvas, position.tick, options);
  drawTabSlides(canvas, position.tick, options);
  return drawn_.tabWidth;
}

void Note::drawTabBase(AbstractCanvas& canvas, float x, float y, float scale) const {
  if (!showsOnTablature()) return;
  if (written_.dead) return canvas.drawNoteDead(x, y, scale);
  // At scale 1, fret 12 puts the 1 at x + 1 and the 2 at x + 7.
  x += scale;
  if (written_.fret >= 10) {
    canvas.drawTabN(written_.fret / 10u, x, y, scale);
    x += 6 * scale;
  }
  canvas.drawTabN(written_.fret % 10u, x, y, scale);
}

void Note::drawBend(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options,
                    unsigned width) const {
  // Starts one unit right of the fret's digits.
  options.currentLine->drawBend(canvas, position.tick, written_.bendPoints,
                                truncated(width + drawn_.tabX + options.scale), truncated(drawn_.tabY),
                                box.paddingRight, options);
}

bool Note::sharesTablatureWith(const Note& other) const { return onSameLine(other) && !other.chord_->grace; }

void Note::drawTabSlur(AbstractCanvas& canvas, unsigned tick, Options& options) const {
  const Note* previous = tabSlur_.previous;
  // Equal frets get no slur, as its type comes from comparing them: 5 to 7 is a hammer-on, 7 to 5
  // a pull-off.
  if (!previous || previous->getFret() == getFret()) return;
  const auto middle = [](const NotePosition& place) { return truncated(place.tabX + place.tabWidth / 2); };
  const int fromX =
      sharesTablatureWith(*previous) ? middle(previous->drawn_) : truncated(drawn_.tabX - 20 * options.scale);
  const int y = truncated(drawn_.tabY);
  const SlurType type = getFret() > previous->getFret() ? SlurType::HammerOn : SlurType::PullOff;
  options.currentLine->drawSlur(canvas, tick, fromX, y, middle(drawn_), y, type, options.scale);
}

void Note::drawTabSlides(AbstractCanvas& canvas, unsigned tick, Options& options) const {
  const float s = options.scale;
  const float x = drawn_.tabX;
  const auto draw = [&](float x1, float x2, bool down) {
    options.currentLine->drawSlideTab(canvas, tick, truncated(x1), truncated(x2), truncated(drawn_.tabY),
                                      down, s);
  };
  // Leaves a gap of 2 units after the digits.
  const auto rightOf = [&](const NotePosition& place) { return place.tabX + place.tabWidth + 2 * s; };

  // To the right, a line is drawn only for a slide out or for a next note on another line. A next
  // note on the same line draws the join itself, from its own side.
  if (written_.slide == SlideType::OutOf) {
    draw(rightOf(drawn_), x + 20 * s, true);
  } else if (slide_.next && !onSameLine(*slide_.next)) {
    draw(rightOf(drawn_), x + 20 * s, slide_.next->getFret() < getFret());
  }

  // Into wins over a linked note, so just one line reaches the note from the left.
  if (written_.slide == SlideType::Into) {
    draw(x - 20 * s, x - 2 * s, true);
  } else if (const Note* from = slide_.previous) {
    // The line falls when this fret is the lower one. A source on another line or a grace note
    // gives a short line of 18 units instead.
    draw(sharesTablatureWith(*from) ? rightOf(from->drawn_) : x - 20 * s, x - 2 * s,
         getFret() < from->getFret());
  }
}

}  // namespace marlo
