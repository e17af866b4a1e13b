// The routines that place one glyph at its anchor.

#include "core/canvas/abstract_canvas.h"

namespace marlo {

using enum ElementId;

// The offset is multiplied by s so that it grows with the glyph: at scale 2 the sharp is placed
// 13.38 above y. Each accidental has its own offset, so swapping the glyph means changing the
// number as well.
void AbstractCanvas::drawAccidentalSharp(float x, float y, float s) { drawGlyph(Sharp, x, y - 6.69 * s, s); }
void AbstractCanvas::drawAccidentalFlat(float x, float y, float s) { drawGlyph(Flat, x, y - 9.84 * s, s); }
void AbstractCanvas::drawAccidentalNatural(float x, float y, float s) { drawGlyph(Natural, x, y - 8 * s, s); }

void AbstractCanvas::drawClefTreble(float x, float y, float s) { drawGlyph(ClefTreble, x, y, s); }
// Uses the treble glyph again, 5 * s lower, so the two clefs differ only in position.
void AbstractCanvas::drawClefFrench(float x, float y, float s) { drawGlyph(ClefTreble, x, y + 5 * s, s); }
void AbstractCanvas::drawClefBass(float x, float y, float s) { drawGlyph(ClefBass, x, y, s); }
void AbstractCanvas::drawClefAlto(float x, float y, float s) { drawGlyph(ClefAlto, x, y, s); }
// Shares the alto glyph but sits 8.5 * s higher. A change to that outline therefore alters both
// clefs.
void AbstractCanvas::drawClefTenor(float x, float y, float s) { drawGlyph(ClefAlto, x, y - 8.5 * s, s); }
void AbstractCanvas::drawClefTab(float x, float y, float s) { drawGlyph(ClefTab, x, y, s); }
void AbstractCanvas::drawClefPercussion(float x, float y, float s) { drawGlyph(ClefPercussion, x, y, s); }
void AbstractCanvas::drawTimeCutCommon(float x, float y, float s) { drawGlyph(TimeCutCommon, x, y, s); }
void AbstractCanvas::drawTimeCommon(float x, float y, float s) { drawGlyph(TimeCommon, x, y, s); }

// Note heads and the dot pass their anchor on unchanged, so the caller has to do any alignment
// beforehand.
void AbstractCanvas::drawNoteWhole(float x, float y, float s) { drawGlyph(NoteWhole, x, y, s); }
void AbstractCanvas::drawNoteDead(float x, float y, float s) { drawGlyph(NoteDead, x, y, s); }
void AbstractCanvas::drawNoteTriangle(float x, float y, float s) { drawGlyph(NoteTriangle, x, y, s); }
void AbstractCanvas::drawNoteHarmonic(float x, float y, float s) { drawGlyph(NoteHarmonic, x, y, s); }
void AbstractCanvas::drawNoteHeadHalf(float x, float y, float s) { drawGlyph(NoteHeadHalf, x, y, s); }
void AbstractCanvas::drawNoteHead(float x, float y, float s) { drawGlyph(NoteHead, x, y, s); }
void AbstractCanvas::drawDot(float x, float y, float s) { drawGlyph(Dot, x, y, s); }
// The glyph is placed well above y, by 21.23 * s: with y = 100 and scale 2 it goes to 57.54. The
// upward single flag takes y as it is, so the two directions do not share an anchor rule.
void AbstractCanvas::drawNoteSingleFlagDown(float x, float y, float s) {
  drawGlyph(SingleFlagDown, x, y - 21.23 * s, s);
}
void AbstractCanvas::drawNoteSingleFlagUp(float x, float y, float s) { drawGlyph(SingleFlagUp, x, y, s); }
void AbstractCanvas::drawNoteDoubleFlagDown(float x, float y, float s) {
  drawGlyph(DoubleFlagDown, x, y - 21.23 * s, s);
}
// Unlike the single upward flag, this one is moved down by 2.41 * s. Callers can pass the same y
// for both and leave the difference to these routines.
void AbstractCanvas::drawNoteDoubleFlagUp(float x, float y, float s) {
  drawGlyph(DoubleFlagUp, x, y + 2.41 * s, s);
}

// Rests are placed exactly at the given point, whatever their length; no vertical correction for
// the staff is made here.
void AbstractCanvas::drawRest4(float x, float y, float s) { drawGlyph(Rest4, x, y, s); }
void AbstractCanvas::drawRest8(float x, float y, float s) { drawGlyph(Rest8, x, y, s); }
void AbstractCanvas::drawRest16(float x, float y, float s) { drawGlyph(Rest16, x, y, s); }
void AbstractCanvas::drawRest32(float x, float y, float s) { drawGlyph(Rest32, x, y, s); }
void AbstractCanvas::drawRest64(float x, float y, float s) { drawGlyph(Rest64, x, y, s); }
void AbstractCanvas::drawRest128(float x, float y, float s) { drawGlyph(Rest128, x, y, s); }

// The signs from here to the vibrato get no shift to the left, unlike the ornaments that follow,
// so x has a different meaning in the two groups.
void AbstractCanvas::drawNoteFermata(float x, float y, float s) { drawGlyph(Fermata, x, y, s); }
void AbstractCanvas::drawNoteAccent(float x, float y, float s) { drawGlyph(Accent, x, y, s); }
void AbstractCanvas::drawNoteBreathe(float x, float y, float s) { drawGlyph(Breathe, x, y, s); }
void AbstractCanvas::drawNoteMarcatoUp(float x, float y, float s) { drawGlyph(MarcatoUp, x, y, s); }
void AbstractCanvas::drawNoteMarcatoDown(float x, float y, float s) { drawGlyph(MarcatoDown, x, y, s); }
void AbstractCanvas::drawNoteStaccatissimoUp(float x, float y, float s) {
  drawGlyph(StaccatissimoUp, x, y, s);
}
void AbstractCanvas::drawNoteStaccatissimoDown(float x, float y, float s) {
  drawGlyph(StaccatissimoDown, x, y, s);
}
void AbstractCanvas::drawNoteEspressivo(float x, float y, float s) { drawGlyph(Espressivo, x, y, s); }
void AbstractCanvas::drawVibrato(float x, float y, float s) { drawGlyph(Vibrato, x, y, s); }

// For the prall and mordent family, x lies 7 * s to the right of where the glyph is placed: x = 50
// at scale 2 gives 36. The shift is the same for the whole family and does not follow the width of
// each glyph.
void AbstractCanvas::drawOrnementPrall(float x, float y, float s) { drawGlyph(Prall, x - 7 * s, y, s); }
void AbstractCanvas::drawOrnementPrallUp(float x, float y, float s) { drawGlyph(PrallUp, x - 7 * s, y, s); }
void AbstractCanvas::drawOrnementPrallDown(float x, float y, float s) {
  drawGlyph(PrallDown, x - 7 * s, y, s);
}
void AbstractCanvas::drawOrnementUpPrall(float x, float y, float s) { drawGlyph(UpPrall, x - 7 * s, y, s); }
void AbstractCanvas::drawOrnementDownPrall(float x, float y, float s) {
  drawGlyph(DownPrall, x - 7 * s, y, s);
}
void AbstractCanvas::drawOrnementPrallPrall(float x, float y, float s) {
  drawGlyph(PrallPrall, x - 7 * s, y, s);
}
void AbstractCanvas::drawOrnementLinePrall(float x, float y, float s) {
  drawGlyph(LinePrall, x - 7 * s, y, s);
}
void AbstractCanvas::drawOrnementPrallMordent(float x, float y, float s) {
  drawGlyph(PrallMordent, x - 7 * s, y, s);
}
void AbstractCanvas::drawOrnementMordent(float x, float y, float s) { drawGlyph(Mordent, x - 7 * s, y, s); }
void AbstractCanvas::drawOrnementUpMordent(float x, float y, float s) {
  drawGlyph(UpMordent, x - 7 * s, y, s);
}
void AbstractCanvas::drawOrnementDownMordent(float x, float y, float s) {
  drawGlyph(DownMordent, x - 7 * s, y, s);
}
// The trill and both turns use a shift of 8 * s instead of 7 * s; y is still passed on unchanged.
void AbstractCanvas::drawOrnementTrill(float x, float y, float s) { drawGlyph(Trill, x - 8 * s, y, s); }
void AbstractCanvas::drawOrnementTurn(float x, float y, float s) { drawGlyph(Turn, x - 8 * s, y, s); }
void AbstractCanvas::drawOrnementReverseTurn(float x, float y, float s) {
  drawGlyph(ReverseTurn, x - 8 * s, y, s);
}

// These signs each carry their own shift to the left, from 3 * s for the open sign to 6 * s for
// the downbow and the toes. A caller can therefore give the same x for all of them, and a new sign
// needs its own number.
void AbstractCanvas::drawInstrumentSpecificUpbow(float x, float y, float s) {
  drawGlyph(Upbow, x - 5 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificDownbow(float x, float y, float s) {
  drawGlyph(Downbow, x - 6 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificFlageolet(float x, float y, float s) {
  drawGlyph(Flageolet, x - 4 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificSnappizzicato(float x, float y, float s) {
  drawGlyph(SnapPizzicato, x - 5 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificOpen(float x, float y, float s) {
  drawGlyph(Open, x - 3 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificHalfOpen(float x, float y, float s) {
  drawGlyph(HalfOpen, x - 4 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificLheel(float x, float y, float s) {
  drawGlyph(LeftHeel, x - 4 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificRheel(float x, float y, float s) {
  drawGlyph(RightHeel, x - 4 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificLtoe(float x, float y, float s) {
  drawGlyph(LeftToe, x - 6 * s, y, s);
}
void AbstractCanvas::drawInstrumentSpecificRtoe(float x, float y, float s) {
  drawGlyph(RightToe, x - 6 * s, y, s);
}
// The pedal signs are the exception in this group: x is not shifted, so the glyph is placed at x
// itself.
void AbstractCanvas::drawInstrumentSpecificPedalOn(float x, float y, float s) { drawGlyph(PedalOn, x, y, s); }
void AbstractCanvas::drawInstrumentSpecificPedalOff(float x, float y, float s) {
  drawGlyph(PedalOff, x, y, s);
}

// Draws a single digit and ignores larger values. The digit is added to the first id of the run,
// so 7 gives 99, while 10 would give 102, which is already past the last glyph. A negative
// argument turns into a huge unsigned value and is ignored too.
void AbstractCanvas::drawTimeN(unsigned digit, float x, float y, float s) {
  if (digit <= 9) drawGlyph(digitId(TimeDigit0, digit), x, y, s);
}

// The limit matters here because the id after the tab digits belongs to the vibrato: 73 + 10 is
// 83. A fret such as 12 draws nothing, so the caller has to split it into digits. The 1 is moved
// right by s, unlike the other digits.
void AbstractCanvas::drawTabN(unsigned digit, float x, float y, float s) {
  if (digit <= 9) drawGlyph(digitId(TabDigit0, digit), digit == 1 ? x + s : x, y, s);
}

// Draws the leading digit by calling itself, then the last one 4 * s to the right. For 15 at x =
// 20 and scale 1, the inner call draws 1 at 20 and this one draws 5 at 24. A number up to 9,
// including 0, is drawn directly at x.
void AbstractCanvas::drawClefTransposition(float x, float y, float s, unsigned number) {
  if (number > 9) {
    drawClefTransposition(x, y, s, number / 10);
    x += 4 * s;
  }
  // The remainder is between 0 and 9, so the id stays within its run and needs no check as in
  // drawTimeN.
  drawGlyph(digitId(ClefDigit0, number % 10), x, y, s);
}

}  // namespace marlo
