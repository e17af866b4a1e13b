/*
 * Draws the marks that run along a staff, at the heights that placing the staff has stored. The
 * calls follow the ticks from left to right: drawFirstTick resets what the line before left open,
 * the methods for single ticks open, extend or close marks, and drawLastTick finishes those still
 * open at the right edge. Between calls the state lives in the spans, the waiting dynamic with its
 * start, and the first free x of the pedal row.
 */
#include <algorithm>
#include <utility>

#include "core/canvas/abstract_canvas.h"
#include "core/elements/direction.h"
#include "core/layout/options.h"
#include "core/score/staff.h"
#include "core/view/line.h"
#include "core/view/staff_line.h"

namespace marlo {
namespace {

constexpr float kLeastHairpin = 10;

bool endsHairpin(const Direction& mark) { return mark.type == DirectionType::Wedge && !mark.flag; }

}  // namespace

void StaffLine::drawTabLines(AbstractCanvas& canvas, int width, const Options& options) const {
  const int strings = staff->getTuning().size();
  for (int string = 0; string < strings; ++string) {
    canvas.fillRect(options.marginLeft, getYOfStringForTabs(string), width, lineThickness(options.scale));
  }
}

void StaffLine::drawFirstTick(AbstractCanvas& canvas, const Options& options) {
  for (Span& each : spans_) each.startX.reset();
  pendingDynamic_ = nullptr;
  lastDynamicX_.reset();
  pedalFreeX_ = 0;
  lyrics_.clear();
  // This has to follow the clearing, which would otherwise wipe the carried texts. The previous
  // line must be drawn by now, since its rows hold what was cut off.
  if (previous) lyrics_.atFirst(previous->lyrics_, canvas, options);
}

int StaffLine::drawLastTick(AbstractCanvas& canvas, int x, Options& options) {
  for (const SpanKind kind : {SpanKind::LetRing, SpanKind::PalmMute, SpanKind::Harmonic}) {
    // Taking the start out also closes the span, so a second call draws nothing.
    if (const auto startX = std::exchange(span(kind).startX, std::nullopt)) {
      ConceptSpan(kind, line->lastTick, *startX, x, span(kind).y, false).highlight(canvas, options);
    }
  }
  return drawLastDynamic(canvas, x, options);
}

template <SpanKind kKind>
void StaffLine::drawSpan(AbstractCanvas& canvas, bool marked, const Position& position,
                         const Dimensions& tickBox, Options& options) {
  Span& own = span(kKind);
  if (marked) {
    // Only the first marked tick sets the start; later ones leave it, and the first unmarked tick
    // closes the span just before its accidentals.
    if (!own.startX) own.startX = position.noteX;
  } else if (const auto startX = std::exchange(own.startX, std::nullopt)) {
    const int endX = truncated(1.0 * position.noteX - tickBox.accidentalPadding);
    line->addConcept(std::make_unique<ConceptSpanOf<kKind>>(position.tick, *startX, endX, own.y, true))
        .highlight(canvas, options);
  }
}

void StaffLine::drawLetRing(AbstractCanvas& canvas, const Chord* chord, Position& position,
                            Dimensions& tickBox, Options& options) {
  // The pointer serves as the flag: a null chord means that this tick is unmarked.
  drawSpan<SpanKind::LetRing>(canvas, chord, position, tickBox, options);
}

void StaffLine::drawPalmMute(AbstractCanvas& canvas, const Chord* chord, Position& position,
                             Dimensions& tickBox, Options& options) {
  drawSpan<SpanKind::PalmMute>(canvas, chord, position, tickBox, options);
}

void StaffLine::drawHarmonic(AbstractCanvas& canvas, const Chord* chord, Position& position,
                             Dimensions& tickBox, Options& options) {
  drawSpan<SpanKind::Harmonic>(canvas, chord, position, tickBox, options);
}

void StaffLine::drawDynamic(AbstractCanvas& canvas, const Direction* direction, Position& position,
                            Dimensions&, Options& options) {
  const bool stop = endsHairpin(*direction);
  // A repeat of the waiting mark changes nothing, and the end of a hairpin is ignored while a mark
  // of another type waits, because there is no hairpin to close.
  if (pendingDynamic_ &&
      (stop ? pendingDynamic_->type != DirectionType::Wedge : *pendingDynamic_ == *direction))
    return;
  // The row is already taken at this x, for instance by another mark on the same tick. The waiting
  // mark is drawn at its least size and the new one moves behind it: at scale 1, a hairpin waiting
  // at 100 is drawn from 102 to 108, and the next mark starts at 110.
  if (lastDynamicX_ && position.noteX <= *lastDynamicX_) {
    const double startX = *lastDynamicX_;
    lastDynamicX_ = truncated(
        startX + drawLastDynamic(canvas, truncated(startX + kLeastHairpin * options.scale), options));
  } else {
    // The start may change only after this call, which still reads the old one.
    drawLastDynamic(canvas, position.noteX, options);
    lastDynamicX_ = position.noteX;
  }
  // Both branches above have set lastDynamicX_, so a waiting mark is sure to have a start when it
  // is drawn.
  if (!stop) pendingDynamic_ = direction;
}

int StaffLine::drawLastDynamic(AbstractCanvas& canvas, int endX, const Options& options) {
  const Direction* mark = std::exchange(pendingDynamic_, nullptr);
  if (!mark) return 0;
  const float s = options.scale;
  if (mark->type == DirectionType::Wedge) {
    canvas.drawWedge(mark->is(WedgeType::Crescendo), *lastDynamicX_ + 2 * s, endX - 2 * s, dynamicsY, s);
    return truncated(kLeastHairpin * s);
  }
  if (mark->type != DirectionType::Dynamic) return 0;
  canvas.drawDynamics(mark->text, *lastDynamicX_, dynamicsY, s);
  float width = 0, height = 0;
  AbstractCanvas::calculDimensionDynamics(mark->text, width, height);
  return truncated(width * s);
}

void StaffLine::drawPedal(AbstractCanvas& canvas, int x, bool down, Options& options) {
  const float s = options.scale;
  // Signs that would overlap are pushed right. At scale 1, a press at 50 keeps the row until 83,
  // so a release at 60 is drawn at 83 and frees the row from 103.
  const float left = std::max(x, pedalFreeX_);
  if (down) {
    canvas.drawInstrumentSpecificPedalOn(left, pedalY, s);
  } else {
    canvas.drawInstrumentSpecificPedalOff(left, pedalY + 3 * s, s);
  }
  pedalFreeX_ = truncated(left + (down ? 33 : 20) * s);
}

void StaffLine::drawLyric(AbstractCanvas& canvas, int x, const std::string& text, const Options& options) {
  lyrics_.drawText(canvas, x, text, options);
}

}  // namespace marlo
