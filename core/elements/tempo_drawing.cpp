// The equations above the staff, written with small notes: tempo marks and rhythm marks.

#include <algorithm>
#include <array>
#include <string_view>

#include "core/base/log.h"
#include "core/canvas/abstract_canvas.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/tempo_change.h"
#include "core/layout/abstract_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

// Applies to the notes and the row heights. The text of an equation keeps the full scale.
constexpr double kSmall = 0.7;
/// From the top of a small note's head down to the baseline of the text.
constexpr float kHeadAboveBaseline = 9;

enum class Figure { Even, Triplet, Dotted, Scottish };

struct RhythmPicture {
  std::string_view name;
  Figure figure;
  unsigned beams;  ///< Those that join both notes.
};

// The names are those that RhythmMark's constructor knows. A pattern added there needs a row here
// too, or drawRythm logs a warning and leaves its place empty.
constexpr auto kRhythmPictures = std::to_array<RhythmPicture>({
    {"rhyMarkIIEighths", Figure::Even, 1},
    {"rhyMarkIISixteenths", Figure::Even, 2},
    {"rhyMarkTriplets", Figure::Triplet, 0},
    {"rhyMarkSixteenthTriplets", Figure::Triplet, 1},
    {"rhyMarkDottedEighths", Figure::Dotted, 1},
    {"rhyMarkDottedSixteenths", Figure::Dotted, 2},
    {"rhyMarkScottishEighths", Figure::Scottish, 1},
    {"rhyMarkScottishSixteenths", Figure::Scottish, 2},
});

float smallScale(const Options& options) { return static_cast<float>(options.scale * kSmall); }

void drawQuarter(AbstractCanvas& canvas, float x, float y, float scale) {
  canvas.drawNoteHead(x, y, scale);
  canvas.drawRightStem(x, y, scale, 0);
}

// A reference value outside these cases gets no note, while the caller still writes the equals
// sign and the number.
void drawReferenceNote(AbstractCanvas& canvas, unsigned base, float x, float y, float scale) {
  switch (base) {
    case 1:
      return canvas.drawNoteWhole(x - 3 * scale, y, scale);
    case 2:
      canvas.drawNoteHeadHalf(x, y, scale);
      return canvas.drawRightStem(x, y, scale, 0);
    case 4:
      return drawQuarter(canvas, x, y, scale);
    case 8:
      drawQuarter(canvas, x - scale, y, scale);
      return canvas.drawNoteSingleFlagDown(x - scale, y, scale);
    case 16:
      drawQuarter(canvas, x - 2 * scale, y, scale);
      return canvas.drawNoteDoubleFlagDown(x - 2 * scale, y, scale);
    default:
      return;
  }
}

// The save and restore keep the font from leaking into whatever is drawn next.
void drawEquation(AbstractCanvas& canvas, const std::string& text, float x, float baseline,
                  const Options& options) {
  canvas.save();
  canvas.setFont(Font::ofSize(16 * options.scale));
  canvas.fillText(text, x, baseline);
  canvas.restore();
}

}  // namespace

// A default tempo reserves no row because drawAt skips it as well. An explicit one takes 21 units
// at scale 1, which is 21.7 truncated.
void TempoChange::setDimension(Dimensions& box, Options& options) {
  if (explicit_) box.tempoRow = truncated(options.scale * 31 * kSmall);
}

void TempoChange::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  // tempoLimit keeps marks on a line from overlapping. A mark drawn at 100 with scale 1 moves the
  // limit to 150, so one at 120 is dropped and one at 150 is drawn. This relies on marks coming
  // from left to right.
  if (!explicit_ || position.noteX < options.currentLine->tempoLimit) return;
  const auto x = static_cast<float>(position.noteX);
  options.currentLine->tempoLimit = truncated(x + 50 * options.scale);

  const float small = smallScale(options);
  // The baseline is the bottom of the row, so box.tempoRow must hold the height that setDimension
  // stored.
  const float baseline = static_cast<float>(position.tempoY) + box.tempoRow;
  drawReferenceNote(canvas, reference_, x, baseline - kHeadAboveBaseline * small, small);
  drawEquation(canvas, "= " + std::to_string(tempo_), x + 16 * small, baseline, options);
}

void RhythmMark::setDimension(Dimensions& box, Options& options) {
  box.rhythmMarkRow = truncated(options.scale * 45 * kSmall);
}

// The two patterns and the sign between them sit at fixed offsets of 0, 49 and 70 small units,
// whatever the patterns are. The heads are raised so that the notes stand on the baseline of the
// equals sign.
void RhythmMark::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  const auto x = static_cast<float>(position.noteX);
  const float small = smallScale(options);
  const float baseline = static_cast<float>(position.rhythmMarkY) + box.rhythmMarkRow;
  const float headY = baseline - kHeadAboveBaseline * small;
  drawRythm(firstPattern, canvas, x, headY, small);
  drawEquation(canvas, "=", x + 49 * small, baseline, options);
  drawRythm(secondPattern, canvas, x + 70 * small, headY, small);
}

void RhythmMark::drawRythm(const std::string& name, AbstractCanvas& canvas, float x, float y, float scale) {
  const auto picture = std::find_if(kRhythmPictures.begin(), kRhythmPictures.end(),
                                    [&](const RhythmPicture& known) { return known.name == name; });
  if (picture == kRhythmPictures.end()) {
    MARLO_WARNING("not know rythm : " + name);
    return;
  }
  const float secondX = x + 30 * scale;
  const float stubX = x + 20 * scale;
  // The index picks the beam's level, 5 apart. Levels 0 to beams - 1 join both notes, so
  // picture->beams is the next free level for the partial beam of the shorter note.
  const auto drawBeam = [&](float from, float to, unsigned index) {
    canvas.drawTopBeam(from, y, to, y, scale, 5 * index);
  };

  drawQuarter(canvas, x, y, scale);
  drawQuarter(canvas, secondX, y, scale);
  for (unsigned beam = 0; beam < picture->beams; ++beam) drawBeam(x, secondX, beam);

  // The shorter note of an uneven pair has one beam more, which is a flag when no beam joins the two.
  if (picture->figure == Figure::Even) return;
  // Here the short note comes first, so the partial beam starts at the first note and the dot goes
  // to the second.
  if (picture->figure == Figure::Scottish) {
    drawBeam(x, stubX, picture->beams);
    return canvas.drawDot(secondX, y, scale);
  }
  // The plain triplet has no joining beam, so its second note gets a flag and the pair reads as a
  // quarter and an eighth.
  if (picture->beams == 0) {
    canvas.drawNoteSingleFlagDown(secondX, y, scale);
  } else {
    drawBeam(stubX, secondX, picture->beams);
  }
  // After this return the triplets alone are left, and they get the bracket with a 3.
  if (picture->figure == Figure::Dotted) return canvas.drawDot(x, y, scale);
  canvas.drawTopTuplet(x, y - 25 * scale, secondX, y - 25 * scale, 3, scale);
}

}  // namespace marlo
