/*
 * Measures a chord and draws it on a staff and in a tablature. setDimension has to run before
 * drawAt: besides filling the box, it keeps the column widths and the flag for seconds that
 * drawing reads. Drawing records its result in `drawn`, which starts from the heads and is
 * extended by the stem and then by the marks; marks, tremolo strokes and slurs take their places
 * from it. Both steps expect the notes highest first, as prepareTick leaves them. Grace chords
 * come back into the same methods through Beat and take the branches for `grace`.
 */
#include <algorithm>
#include <cstdlib>

#include "core/base/limits.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/layout/abstract_line.h"
#include "core/layout/abstract_staff_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

constexpr double kGraceScale = 0.7;
/// Accidentals within this many steps would collide, so they stand side by side.
constexpr int kAccidentalReach = 5;
/// Not a neighbour of any note.
constexpr int kNoPitch = -10;

// Signed, because the difference of two unsigned pitches would wrap round whenever the second is
// higher.
int pitchOf(const Note& note) { return static_cast<int>(note.getPitch()); }

bool within(int steps, int pitch, int otherPitch) { return std::abs(pitch - otherPitch) <= steps; }

uint8_t drawnStrokes(uint8_t tremolo) { return std::min<uint8_t>(tremolo, limits::kMaxRepeatedSigns); }

// Six units for each stroke that is really drawn: two strokes at scale 1 need 12, and strokes
// beyond the limit take no room.
float tremoloRoom(uint8_t tremolo, float scale) { return 6 * scale * drawnStrokes(tremolo); }

}  // namespace

float Chord::getScale(const Options& options) const {
  return grace ? static_cast<float>(options.scale * kGraceScale) : options.scale;
}

float Chord::stemLength(float scale) const {
  const bool doubleFlag = getDuration().getBase() >= 16;
  return (doubleFlag ? 31.5f : 24) * scale;
}

void Chord::measureNotes(Dimensions& box, Options& options) {
  int previousPitch = kNoPitch;
  // The pitch that opened the current run of close accidentals, 0 before the first. At scale 1,
  // pitches 30 and 28 with one sign each make the column 12 and then 24 wide, since 28 lies within
  // five steps of 30.
  int runStart = 0;
  int columnWidth = 0;
  hasSeconds_ = false;
  for (const auto& note : notes_) {
    const int pitch = pitchOf(*note);
    // One pair of neighbours a step apart, or on the same step, is enough to set the flag for the
    // whole chord.
    hasSeconds_ |= within(1, pitch, previousPitch);
    previousPitch = pitch;

    if (const int signs = note->countAccidentals(options)) {
      const float signsWidth = signs * 12 * options.scale;
      if (within(kAccidentalReach, runStart, pitch)) {
        columnWidth = truncated(columnWidth + signsWidth);
      } else {
        columnWidth = runStart == 0 ? truncated(signsWidth) : 0;
        runStart = pitch;
      }
    }
    Dimensions own;
    note->setDimension(own, options);
    own.accidentalPadding = columnWidth;
    box.addForChord(own);
  }
}

void Chord::setDimension(Dimensions& box, Options& options) {
  const float s = options.scale;
  measureNotes(box, options);
  box.accidentalPadding = truncated(box.accidentalPadding + 5 * s);
  box.addRelativeTopOfChord(truncated(tremoloRoom(tremolo, s)) + stemLength(s), getStemDirection());
  setDimensionDirection(box, options);
  if (getSlurTo() || getSlurFrom()) box.addRelativeBottomOfChord(12.5f * s, getStemDirection());
  if (options.showsTablature()) {
    const int row = truncated(10 * s);
    if (isPalmMute()) box.palmMuteRow = row;
    if (isLetRing()) box.letRingRow = row;
    if (isHarmonic()) box.harmonicRow = row;
  }
  // Seconds need two columns of heads. The doubling comes after the notes are measured and before
  // the attached elements are merged, so whatever those add isn't doubled.
  if (hasSeconds_) box.width = truncated(2.0 * box.width);
  Beat::setDimension(box, options);

  headColumnWidth_ = box.width;
  // A grace chord turns its whole extent into gracePadding and gives up its own width and
  // accidental column, so the chord that carries it only has to leave room on its left. At scale
  // 1, an accidental column of 17 and a width of 10 give (17 + 5 + 10) * 0.7 = 22.4 before
  // truncation.
  if (!grace) return;
  accidentalColumnWidth_ = static_cast<float>(kGraceScale * box.accidentalPadding);
  headColumnWidth_ = static_cast<float>(kGraceScale * box.width);
  box.gracePadding = truncated((box.accidentalPadding + 5.0 * s + box.width) * kGraceScale);
  box.width = 0;
  box.accidentalPadding = 0;
}

// The order matters: drawNotes fills `drawn`, which the marks and the tremolo then read. The
// attached grace chords follow in Beat::drawAt, and slides and slurs come last because they may
// start at one of them.
void Chord::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  const float s = options.scale;
  const int tickX = position.noteX;
  if (grace) {
    // The grace chords of a tick follow one another and end before the main chord's accidentals.
    position.noteX = truncated(tickX + accidentalColumnWidth_ - box.gracePadding - box.accidentalPadding +
                               box.graceOffset);
    // Moves the next grace chord of the tick along. With tickX 100, gracePadding 14, an accidental
    // column of 6 on the main chord and two grace chords 7 wide without accidentals, they start at
    // 80 and 87.
    box.graceOffset = truncated(box.graceOffset + accidentalColumnWidth_ + headColumnWidth_);
  }

  // Clears the last drawing, whose extremes would otherwise take part in the comparisons in
  // drawNotes and whose marks would push the new ones outwards.
  drawn = {};
  drawn.x = drawn.stemX = position.noteX;
  drawn.width = box.width;
  drawn.scale = s;
  drawn.stemExtra = tremoloRoom(tremolo, s);
  if (!notes_.empty()) {
    drawNotes(canvas, position, box, options);
    // drawTabAt sets this on the same beam, so it has to be reset for the staff.
    beam.tablature = false;
    beam.draw(canvas, getScale(options));
    drawDirection(canvas, position, box, options);
    drawTremolo(canvas, s);
  }
  Beat::drawAt(canvas, position, box, options);
  // A slide or a slur may come from one of the grace chords, which have only now been placed.
  for (const auto& note : notes_) note->drawSlide(canvas, position.tick, options);
  if (!notes_.empty()) drawSlur(canvas, position.tick, options);
  // The shift of a grace chord must not reach the next one or the rest of the tick, which start
  // from the same noteX.
  position.noteX = tickX;
}

void Chord::drawNotes(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  const float s = options.scale;
  const bool down = getStemDirection() == STEM_DIRECTION::Down;
  const int firstAccidentalX = truncated(drawn.x - box.fingerPadding - 10 * s);
  int accidentalX = firstAccidentalX;
  int previousPitch = kNoPitch;
  int runStart = 0;
  // With seconds, the usual side of a stem that points down is the right one of two columns.
  const bool usuallyShifted = down && hasSeconds_;

  // From the foot of the stem to its tip.
  for (size_t i = 0; i < notes_.size(); ++i) {
    // The notes are stored highest first, so a stem that points down takes them in order and one
    // that points up takes them from the end.
    Note& note = *notes_[down ? i : notes_.size() - 1 - i];
    const int pitch = pitchOf(note);
    // Neighbours a step apart change sides in turn, and any other note returns to the usual side.
    // With the stem down, pitches 30, 29 and 28 are shifted, not shifted and shifted.
    position.headShifted = within(1, pitch, previousPitch) ? !position.headShifted : usuallyShifted;
    previousPitch = pitch;
    note.drawAt(canvas, position, box, options);
    drawn.maxNoteY = i == 0 ? note.getDrawn().staffY : std::max(drawn.maxNoteY, note.getDrawn().staffY);
    drawn.minNoteY = std::min(drawn.minNoteY, note.getDrawn().staffY);

    if (options.currentClef->isPercussion() || note.countAccidentalsWithoutSet(options) == 0) continue;
    // Close accidentals step 8 units to the left, and one out of reach of the run's first pitch
    // returns to the first column. With the stem down at scale 1 and a first column at 90, pitches
    // 30, 28 and 24 get 90, 82 and 90, since 24 is six steps from 30.
    if (within(kAccidentalReach, runStart, pitch)) {
      accidentalX = truncated(accidentalX - 8 * s);
    } else {
      runStart = pitch;
      accidentalX = firstAccidentalX;
    }
    note.drawAccidentals(canvas, accidentalX, options);
  }

  // Half of the doubled width puts the stem between the two columns. The width was kept by
  // setDimension.
  if (down && hasSeconds_) drawn.stemX += headColumnWidth_ / 2;
  drawn.minY = drawn.minNoteY;
  drawn.maxY = drawn.getMaxNoteY(0);
  drawn.addRelativeTopOfChord(stemLength(s), getStemDirection());
}

void Chord::drawTremolo(AbstractCanvas& canvas, float scale) const {
  if (tremolo == 0) return;
  // A whole note has no stem, so its strokes are centred on the head instead of standing at the
  // head's edge.
  const bool hasStem = getDuration().getBase() > 1;
  const float middle = drawn.getMiddleNoteX(0);
  if (pointsUp(getStemDirection())) {
    canvas.drawTopTremolo(hasStem ? drawn.x + drawn.width : middle, drawn.minNoteY, scale,
                          drawnStrokes(tremolo));
  } else {
    canvas.drawBottomTremolo(hasStem ? drawn.x : middle, drawn.getMaxNoteY(0), scale, drawnStrokes(tremolo));
  }
}

void Chord::drawSlur(AbstractCanvas& canvas, unsigned tick, Options& options) const {
  const Beat* start = getSlurFrom();
  // Drawn from the end of the slur, when its start has been placed already. If the two beats lie
  // on different lines, nothing is drawn here.
  if (!start || start->getLineNumber() != getLineNumber()) return;
  const STEM_DIRECTION stem = getStemDirection();
  const auto x = [](const Beat& beat) { return truncated(beat.drawn.getMiddleNoteX(0)); };
  // Both ends use the stem direction of this chord, even if the start's stem points the other way,
  // so the curve stays on one side.
  const auto y = [&](const Beat& beat) { return truncated(beat.drawn.getRelativeBottomOfChord(5, stem)); };
  options.currentLine->drawSlur(canvas, tick, x(*this), y(*this), x(*start), y(*start),
                                pointsUp(stem) ? SlurType::Below : SlurType::Above, options.scale);
}

void Chord::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  // Grace chords are left out of the tablature, together with whatever is attached to them.
  if (grace) return;
  drawn.x = position.noteX;
  drawn.width = 0;
  for (const auto& note : notes_)
    drawn.width = std::max(drawn.width, note->drawTabAt(canvas, position, box, options));

  // Without a staff, the rhythm is shown under the strings.
  if (!options.showsStaff()) {
    drawn.tabStemY = options.tabBottomY;
    drawn.stemX = drawn.getMiddleNoteX(0);
    beam.tablature = true;
    beam.draw(canvas, getScale(options));
    if (getDuration().getDots() > 0)
      canvas.drawDot(drawn.x - 5 * options.scale, drawn.tabStemY, options.scale);
  }
  drawTabDirection(canvas, position, box, options);
  Beat::drawTabAt(canvas, position, box, options);
  // Called for chords without the marks too, because the null they pass is what ends a span begun
  // by an earlier chord.
  drawPalmMute(canvas, position, box, options);
  drawLetRing(canvas, position, box, options);
  drawHarmonic(canvas, position, box, options);
}

void Chord::drawPalmMute(AbstractCanvas& canvas, Position& position, Dimensions& box,
                         Options& options) const {
  options.currentStaffLine->drawPalmMute(canvas, isPalmMute() ? this : nullptr, position, box, options);
}

void Chord::drawLetRing(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) const {
  options.currentStaffLine->drawLetRing(canvas, isLetRing() ? this : nullptr, position, box, options);
}

void Chord::drawHarmonic(AbstractCanvas& canvas, Position& position, Dimensions& box,
                         Options& options) const {
  options.currentStaffLine->drawHarmonic(canvas, isHarmonic() ? this : nullptr, position, box, options);
}

void Chord::highlight(AbstractCanvas& canvas, Options& options) {
  for (const auto& note : notes_) note->highlight(canvas, options);
}

}  // namespace marlo
