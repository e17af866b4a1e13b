// The attached directions that stand around the notes of a chord.

#include <algorithm>
#include <array>

#include "core/canvas/abstract_canvas.h"
#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/layout/abstract_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

using Glyph = void (AbstractCanvas::*)(float x, float y, float scale);

/// A mark beside the heads. Each one pushes the next further out.
struct StackedMark {
  ArticulationType type;
  Glyph glyph;
  // Shift from the middle of the head, multiplied by the scale in getMiddleNoteX's
  // caller-independent units.
  float dx;
  // How far from the chord's edge on the side away from the stem tip the mark asks to stand.
  float distance;
  // Scaled and added after the side has been chosen, so it moves the glyph in the same direction
  // for both stems.
  float dy;
  float push;  ///< In canvas units, whatever the scale.
};

constexpr auto kStackedMarks = std::to_array<StackedMark>({
    {ArticulationType::Accent, &AbstractCanvas::drawNoteAccent, -6, 8, -4, 10},
    {ArticulationType::Staccato, &AbstractCanvas::drawNoteStaccato, 0, 4, 0, 6},
    {ArticulationType::Tenuto, &AbstractCanvas::drawNoteTenuto, 0, 4, 0, 6},
    {ArticulationType::Espressivo, &AbstractCanvas::drawNoteEspressivo, -12, 8, -4, 10},
});

/// A mark beside the heads that is turned over when it stands below them.
struct MirroredMark {
  ArticulationType type;
  Glyph below;
  Glyph above;
  float dx;
};

constexpr auto kMirroredMarks = std::to_array<MirroredMark>({
    {ArticulationType::Marcato, &AbstractCanvas::drawNoteMarcatoDown, &AbstractCanvas::drawNoteMarcatoUp, -3},
    {ArticulationType::Portato, &AbstractCanvas::drawNotePortatoDown, &AbstractCanvas::drawNotePortatoUp, 0},
    {ArticulationType::Staccatissimo, &AbstractCanvas::drawNoteStaccatissimoDown,
     &AbstractCanvas::drawNoteStaccatissimoUp, -1},
});

struct TechniqueMark {
  TechniqueType type;
  Glyph glyph;
  float dx;
  float dy;  ///< Negative: from the top of the chord upwards. Positive: from its bottom downwards.
};

// The sign of the last number picks the side: the left heel and toe stand below the chord, the
// others above it.
constexpr auto kTechniqueMarks = std::to_array<TechniqueMark>({
    {TechniqueType::UpBow, &AbstractCanvas::drawInstrumentSpecificUpbow, 0, -20},
    {TechniqueType::DownBow, &AbstractCanvas::drawInstrumentSpecificDownbow, 0, -16},
    {TechniqueType::Flageolet, &AbstractCanvas::drawInstrumentSpecificFlageolet, 0, -13},
    {TechniqueType::SnapPizzicato, &AbstractCanvas::drawInstrumentSpecificSnappizzicato, 0, -16},
    {TechniqueType::Open, &AbstractCanvas::drawInstrumentSpecificOpen, 0, -13},
    {TechniqueType::HalfOpen, &AbstractCanvas::drawInstrumentSpecificHalfOpen, 0, -15},
    {TechniqueType::LeftHeel, &AbstractCanvas::drawInstrumentSpecificLheel, 0, 3},
    {TechniqueType::RightHeel, &AbstractCanvas::drawInstrumentSpecificRheel, 0, -14},
    {TechniqueType::LeftToe, &AbstractCanvas::drawInstrumentSpecificLtoe, 3, 3},
    {TechniqueType::RightToe, &AbstractCanvas::drawInstrumentSpecificRtoe, 3, -16},
});

// The answer points into the table, which is constant and lives as long as the program, so callers
// may keep it. A direction that isn't listed gives null, which drawDirection and drawArticulation
// use to try the next kind.
template <typename Mark, size_t kCount>
const Mark* findMark(const std::array<Mark, kCount>& marks, const Direction& direction) {
  const auto found =
      std::find_if(marks.begin(), marks.end(), [&](const Mark& mark) { return direction.is(mark.type); });
  return found == marks.end() ? nullptr : &*found;
}

// Visits in the order of attachment, which decides which of several stacked marks stands nearest
// to the heads. Attached grace chords are skipped.
template <typename Visitor>
void forEachDirection(const Chord& chord, Visitor visit) {
  for (const auto& element : chord.getDrawables()) {
    if (const Direction* direction = element->as<Direction>()) visit(*direction);
  }
}

// Changes `beat` for stacked marks, so each call depends on the ones before it. An accent followed
// by a staccato: the accent is placed at distance 8 and pushes the edge out by 10, and the
// staccato then takes its distance of 4 from the new edge. Mirrored marks, breath marks and
// fermatas read the extent without changing it.
void drawArticulation(AbstractCanvas& canvas, const Direction& direction, BeatPosition& beat,
                      STEM_DIRECTION stem) {
  const float s = beat.scale;
  if (const StackedMark* stacked = findMark(kStackedMarks, direction)) {
    const float y = beat.getRelativeBottomOfChord(stacked->distance, stem) + stacked->dy * s;
    (canvas.*stacked->glyph)(beat.getMiddleNoteX(stacked->dx), y, s);
    beat.addRelativeBottomOfChord(stacked->push, stem);
  } else if (const MirroredMark* mirrored = findMark(kMirroredMarks, direction)) {
    // The mark stands on the side away from the stem: below the chord when the stem points up,
    // above it otherwise. The glyph and the edge have to be chosen by the same test.
    const bool below = pointsUp(stem);
    (canvas.*(below ? mirrored->below : mirrored->above))(beat.getMiddleNoteX(mirrored->dx),
                                                          below ? beat.getMaxY(4) : beat.getMinY(-12), s);
  } else if (direction.is(ArticulationType::Breathe)) {
    canvas.drawNoteBreathe(beat.x + beat.width + 10 * s, beat.getMinY(-15), s);
  } else if (direction.is(ArticulationType::Fermata)) {
    // Fermatas stay above the chord whichever way the stem points, as do breath marks, which also
    // stand to its right.
    canvas.drawNoteFermata(beat.getMiddleNoteX(-7), beat.getMinY(-17), s);
  }
}

void drawTechnique(AbstractCanvas& canvas, const TechniqueMark& mark, const BeatPosition& beat) {
  // The middle is cut to a whole number before the shift is added, so only the mark's own shift
  // can bring in a fraction.
  const float x = std::trunc(beat.getMiddleNoteX(0)) + mark.dx * beat.scale;
  (canvas.*mark.glyph)(x, mark.dy < 0 ? beat.getMinY(mark.dy) : beat.getMaxY(mark.dy), beat.scale);
}

}  // namespace

void Chord::setDimensionDirection(Dimensions& box, const Options& options) const {
  const float s = options.scale;
  const STEM_DIRECTION stem = getStemDirection();
  // The tests run from the particular to the general: the right heel and toe must be caught before
  // the branch for all techniques, or they would reserve room below the chord instead of above it.
  forEachDirection(*this, [&](const Direction& direction) {
    if (direction.is(ArticulationType::Portato)) {
      box.addRelativeBottomOfChord(10 * s, stem);
    } else if (direction.is(ArticulationType::Staccato) || direction.is(ArticulationType::Tenuto)) {
      box.addRelativeBottomOfChord(6 * s, stem);
    } else if (direction.type == DirectionType::Ornament) {
      box.addRelativeTopOfChord(15 * s, stem);
    } else if (direction.is(TechniqueType::RightHeel) || direction.is(TechniqueType::RightToe)) {
      // Coordinates grow downwards, so room above the chord is gained by lowering yMin and room
      // below by raising yMax.
      box.yMin = truncated(box.yMin - 15.0 * s);
    } else if (direction.type == DirectionType::Technique) {
      box.yMax = truncated(box.yMax + 15.0 * s);
    } else if (direction.type == DirectionType::Arpeggio && !box.hasArpeggio) {
      // The arpeggio stands left of the accidentals and needs 8 units more there. The flag keeps a
      // second arpeggio on the chord from widening the column again.
      box.accidentalPadding = truncated(box.accidentalPadding + 8.0 * s);
      box.hasArpeggio = true;
    }
  });
}

// Needs `drawn` as drawNotes leaves it, with the heads and the stem included. It is handed to
// drawArticulation for changing, so an ornament attached after a stacked mark sees the extended
// chord. Directions that fit no branch, such as wedges, draw nothing here.
void Chord::drawDirection(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  const STEM_DIRECTION stem = getStemDirection();
  forEachDirection(*this, [&](const Direction& direction) {
    if (direction.type == DirectionType::Articulation) {
      drawArticulation(canvas, direction, drawn, stem);
    } else if (const TechniqueMark* technique = findMark(kTechniqueMarks, direction)) {
      drawTechnique(canvas, *technique, drawn);
    } else if (direction.type == DirectionType::Ornament) {
      options.currentLine->drawOrnament(canvas, position.tick, truncated(drawn.getMiddleNoteX(0)),
                                        truncated(drawn.getRelativeTopOfChord(-10, stem)),
                                        ORNAMENT_TYPE{direction.value}, options);
    } else if (direction.type == DirectionType::Arpeggio) {
      // Lies within the room that setDimensionDirection added to the accidental column. With
      // drawn.x 100, an accidental padding of 20, no finger padding and scale 1, x is 84.
      const int x = truncated(drawn.x - box.accidentalPadding - box.fingerPadding + 4 * options.scale);
      options.currentLine->drawArpeggio(canvas, position.tick, x, truncated(drawn.minNoteY),
                                        truncated(drawn.getMaxNoteY(0)), ARPEGGIO_MODE{direction.value},
                                        options);
    }
  });
}

void Chord::drawTabDirection(AbstractCanvas& canvas, Position& position, Dimensions& box,
                             Options& options) const {
  // Without notes both iterators below would be the end of the list and must not be read. Without
  // attached elements there is nothing to draw.
  if (notes_.empty() || getDrawables().empty()) return;
  // The smallest tabY belongs to the highest string drawn. The positions come from the notes' own
  // drawTabAt, which therefore has to run first.
  const auto [highest, lowest] = std::minmax_element(
      notes_.begin(), notes_.end(),
      [](const auto& a, const auto& b) { return a->getDrawn().tabY < b->getDrawn().tabY; });
  const int x = truncated(drawn.x - 0.75 * box.accidentalPadding);
  // The stroke reaches 3 units above the highest number and 10 below the lowest position. With
  // tabY from 40 to 70 at scale 1, it runs from 37 to 80.
  const int top = truncated((*highest)->getDrawn().tabY - 3 * options.scale);
  const int bottom = truncated((*lowest)->getDrawn().tabY + 10 * options.scale);
  forEachDirection(*this, [&](const Direction& direction) {
    // Arpeggios are the one kind of direction that this method draws in the tablature.
    if (direction.type != DirectionType::Arpeggio) return;
    options.currentLine->drawArpeggio(canvas, position.tick, x, top, bottom, ARPEGGIO_MODE{direction.value},
                                      options);
  });
}

}  // namespace marlo
