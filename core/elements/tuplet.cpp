/*
 * Draws a tuplet's bracket as one level line from the first beat to the last, at the outermost
 * edge of all its beats.
 */
#include "core/elements/tuplet.h"

#include <algorithm>

#include "core/canvas/abstract_canvas.h"
#include "core/elements/chord.h"
#include "core/layout/options.h"

namespace marlo {

void Tuplet::drawAt(AbstractCanvas& canvas, const Options& options) const {
  if (!first || !last || beats.empty()) return;
  // The bracket stands on the side of the stems, and above a run of rests.
  const Chord* chord = last->as<Chord>() ? last->as<Chord>() : first->as<Chord>();
  const bool above = !chord || pointsUp(chord->getStemDirection());

  float y = above ? beats.front()->drawn.minY : beats.front()->drawn.maxY;
  // A smaller y is higher up, so bounds of 12, 8 and 10 give 8 above, and one level clears all
  // beats.
  for (const Beat* beat : beats) y = above ? std::min(y, beat->drawn.minY) : std::max(y, beat->drawn.maxY);
  y = std::trunc(y);

  const auto drawBracket = above ? &AbstractCanvas::drawTopTuplet : &AbstractCanvas::drawBottomTuplet;
  (canvas.*drawBracket)(first->drawn.x, y, last->drawn.x, y, last->getDuration().getTimes().denominator,
                        options.scale);
}

}  // namespace marlo
