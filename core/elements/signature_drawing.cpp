// The signs at the start of a staff: clef, key signature and time signature.

#include <array>
#include <cstdlib>

#include "core/base/log.h"
#include "core/base/text.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/time_change.h"
#include "core/layout/abstract_staff_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

/// A clef's glyph and the places of its octave mark, in unscaled units from the treble clef's corner.
struct ClefFigure {
  // A member pointer, so that several clefs can share one glyph at different heights, as the rows
  // with the alto and bass glyphs do.
  void (AbstractCanvas::*draw)(float x, float y, float scale);
  // Moves the glyph alone. The mark offsets below count from the unshifted origin, so a change
  // here does not move the octave mark.
  float y;
  float markX;
  float markUpY;
  float markDownY;
};

/// By clef code.
constexpr auto kClefFigures = std::to_array<ClefFigure>({
    {&AbstractCanvas::drawClefTreble, 0, 6, -7, 56},
    {&AbstractCanvas::drawClefBass, 16, 6, 0, 45},
    {&AbstractCanvas::drawClefPercussion, 0, 5, 13, 39},
    {&AbstractCanvas::drawClefAlto, 0, 9, 5, 45},
    {&AbstractCanvas::drawClefTenor, 1.4f, 9, -2, 37},
    {&AbstractCanvas::drawClefFrench, 2.1f, 6, -1, 63},
    {&AbstractCanvas::drawClefAlto, 14.2f, 9, 18.8f, 58.8f},
    {&AbstractCanvas::drawClefAlto, 7.1f, 9, 11, 51},
    {&AbstractCanvas::drawClefAlto, -14.2f, 9, -10.5f, 29.5f},
    {&AbstractCanvas::drawClefBass, 23.1f, 5, 4.5f, 49.5f},
    {&AbstractCanvas::drawClefBass, 8.9f, 5, -8, 37},
});

// Used for the clef on the staff as well when a tablature is shown, so that both clefs start at
// the same x.
constexpr float kTabClefIndent = 13;
constexpr float kTabTimeIndent = 10;
constexpr double kKeySignWidth = 8;

/// `x` moved right by unscaled units.
int advanced(int x, double units, const Options& options) { return truncated(x + units * options.scale); }

}  // namespace

// Sets signsPadding outright, where the key signature adds to what is already there. With a
// tablature the clef is indented further and gets 40 units instead of 26.
void KeyChange::setDimension(Dimensions& box, Options& options) {
  box.yMin = 0;
  box.yMax = truncated(50 * options.scale);
  box.signsPadding = truncated((options.showsTablature() ? 40 : 26) * options.scale);
}

// The clef code is the index into kClefFigures, so the rows must keep the order of the codes. A
// code past the end draws nothing.
void KeyChange::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  const auto code = static_cast<size_t>(clef_);
  if (code >= kClefFigures.size()) return;
  const ClefFigure& figure = kClefFigures[code];
  const float s = options.scale;
  const float x = position.noteX + (options.showsTablature() ? kTabClefIndent : 8) * s;
  // The origin lies 29.5 units above the middle line. With the middle at 100 and a scale of 1 it
  // is 70.5, so the first bass clef starts at 86.5 and its lower mark at 115.5, before truncation.
  const float y = options.currentStaffLine->getStaffMiddle() - 29.5f * s;
  (canvas.*figure.draw)(x, y + figure.y * s, s);
  drawTransposition(canvas, truncated<unsigned>(x + figure.markX * s),
                    truncated<unsigned>(y + figure.markUpY * s),
                    truncated<unsigned>(y + figure.markDownY * s), options);
}

// Draws at one of the two heights: yUp for a positive transposition, yDown for a negative one, and
// nothing for 0. The printed number is one more than the size, so 7 and -7 both show an 8.
void KeyChange::drawTransposition(AbstractCanvas& canvas, unsigned x, unsigned yUp, unsigned yDown,
                                  const Options& options) const {
  if (transposition_ == 0) return;
  canvas.drawClefTransposition(x, transposition_ > 0 ? yUp : yDown, options.scale,
                               static_cast<unsigned>(std::abs(transposition_) + 1));
}

void KeyChange::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  canvas.drawClefTab(position.noteX + kTabClefIndent * options.scale, position.y, options.scale);
}

int KeySignatureChange::getStep(const Options& options) { return advanced(0, kKeySignWidth, options); }

// Room for the naturals comes first, with one more column to part them from the new signs. Three
// naturals and two flats at scale 1 take 24 + 8 here and 16 + 16 in setDimensionWithoutNeutral, 64
// in all.
void KeySignatureChange::setDimension(Dimensions& box, Options& options) {
  if (options.showsStaff() && !naturals_.empty()) {
    box.signsPadding = advanced(box.signsPadding, kKeySignWidth * naturals_.size(), options);
    box.signsPadding = advanced(box.signsPadding, kKeySignWidth, options);
  }
  setDimensionWithoutNeutral(box, options);
}

// Adds nothing without a staff or without signs, so an empty signature leaves the padding as it
// was. Otherwise two columns of margin come on top of one column for each accidental.
void KeySignatureChange::setDimensionWithoutNeutral(Dimensions& box, const Options& options) const {
  if (!options.showsStaff() || (naturals_.empty() && accidentals_.empty())) return;
  box.signsPadding = advanced(box.signsPadding, 2 * kKeySignWidth, options);
  box.signsPadding = advanced(box.signsPadding, kKeySignWidth * accidentals_.size(), options);
}

void KeySignatureChange::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/,
                                Options& options) {
  // A tablature has no pitches to alter, and leaves no room for the signs.
  if (!options.showsStaff()) return;
  // The columns are truncated to whole units one at a time, the same way as the signs are placed
  // below, so the spacing stays even at fractional scales.
  int x = advanced(position.noteX, kKeySignWidth, options);
  // A natural sits at the height that a sharp on the same step has in the current clef, so
  // options.currentClef must be set before this runs.
  for (const unsigned step : naturals_) {
    const float y =
        static_cast<float>(position.y) + options.currentClef->getSharpPosition(step, options.scale);
    canvas.drawAccidentalNatural(x, y, options.scale);
    x = advanced(x, kKeySignWidth, options);
  }
  drawAtWithoutNeutral(canvas, position, options, x);
}

// Expects x as the column after the last natural, or one column past the note position if there
// are none.
void KeySignatureChange::drawAtWithoutNeutral(AbstractCanvas& canvas, const Position& position,
                                              const Options& options, int x) const {
  const KeyChange& clef = *options.currentClef;
  const float s = options.scale;
  const auto staffY = static_cast<float>(position.y);
  for (const unsigned step : accidentals_) {
    // Moving before drawing leaves a free column ahead of the first sign. After three naturals at
    // 8, 16 and 24 the accidentals start at 40, not 32.
    x = advanced(x, kKeySignWidth, options);
    if (sharps_) {
      canvas.drawAccidentalSharp(x, staffY + clef.getSharpPosition(step, s), s);
    } else {
      canvas.drawAccidentalFlat(x, staffY + clef.getFlatPosition(step, s), s);
    }
  }
}

int TimeChange::getStep(float scale) { return truncated(11 * scale); }

// One width serves both numbers, so that they can be centred over each other. If either has two
// digits it is two digit steps, 22 at scale 1, and otherwise 14. It builds on the truncated step
// because drawNumber advances by that step.
int TimeChange::getWidth(float scale) const {
  return truncated(beats_ > 9 || beatValue_ > 9 ? 2.0 * getStep(scale) : 14 * scale);
}

// The padding is the width of the digits plus a margin, which is larger with a tablature because
// drawAt and drawTabAt then indent the digits to kTabTimeIndent.
void TimeChange::setDimension(Dimensions& box, Options& options) {
  box.signsPadding = advanced(getWidth(options.scale), options.showsTablature() ? 30 : 10, options);
  box.yMin = 0;
  box.yMax = truncated(30 * options.scale);
}

void TimeChange::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/, Options& options) {
  const int x = advanced(position.noteX, options.showsTablature() ? kTabTimeIndent : 5, options);
  draw(canvas, x, options.currentStaffLine->getStaffMiddle(), options.scale);
}

void TimeChange::drawTabAt(AbstractCanvas& canvas, Position& position, Dimensions& /*box*/,
                           Options& options) {
  const int x = advanced(position.noteX, kTabTimeIndent, options);
  draw(canvas, x, options.currentStaffLine->getTabMiddle(), options.scale);
}

// 4/4 and 2/2 become the single signs for common and cut time. In other signatures the upper
// number starts 14 units above the middle line and the lower one on it.
void TimeChange::draw(AbstractCanvas& canvas, float x, float y, float scale) const {
  if (beats_ == 4 && beatValue_ == 4) return canvas.drawTimeCommon(x, y - 7 * scale, scale);
  if (beats_ == 2 && beatValue_ == 2) return canvas.drawTimeCutCommon(x, y - 10 * scale, scale);
  drawNumber(canvas, beats_, x, y - 14 * scale, scale);
  MARLO_INFO(to_string(scale));
  drawNumber(canvas, beatValue_, x, y, scale);
}

void TimeChange::drawNumber(AbstractCanvas& canvas, unsigned number, float x, float y, float scale) const {
  const int step = getStep(scale);
  const int digits = number > 9 ? 2 : 1;
  // Centres the number in the common width. For 12/8 at scale 1 the 12 fills all 22 units and
  // starts at x, while the 8 has 11 units to spare and starts 5 to the right, half of that
  // truncated.
  x = std::trunc(x + truncated((getWidth(scale) - 1.0 * digits * step) / 2));
  if (digits == 2) {
    canvas.drawTimeN(number / 10, x, y, scale);
    x += step;
  }
  canvas.drawTimeN(number % 10, x, y, scale);
}

}  // namespace marlo
