/*
 * Turns a fret text into numbers, finds the matching diagram and draws it under the chord's name.
 * Layout comes first: with tablature, setDimension looks the diagram up and reserves room for it.
 * drawAt then stores the place and calls drawBase, which highlight also uses, so a highlight lands
 * where the element was last drawn.
 */
#include "core/chords/fret_diagram.h"

#include <utility>

#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/canvas/abstract_canvas.h"
#include "core/chords/all_diagrams.h"
#include "core/chords/chord_parser.h"
#include "core/layout/abstract_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {
namespace {

constexpr float kNameSize = 16;
/// The name is measured a little larger than it is written, to keep neighbours apart.
constexpr float kMeasuredNameSize = 17;
constexpr float kNameBaseline = 10;
constexpr float kNameRowHeight = 12;
constexpr float kDiagramTop = 15;
constexpr float kDiagramRowHeight = 80;

float diagramScale(const Options& options) { return static_cast<float>(0.7 * options.scale); }

// Takes a piece that is not empty. "12" gives 10 * 1 + 2 = 12, and characters after the second are
// ignored; "1a" is logged and gives 1, while "x" or another first character that is no digit gives
// a muted string.
int readFret(const std::string& piece) {
  if (!isDigit(piece[0])) {
    if (piece[0] != 'x') MARLO_WARNING(std::string("c not known ") + piece[0]);
    return kMutedString;
  }
  const int first = piece[0] - '0';
  if (piece.size() == 1) return first;
  if (isDigit(piece[1])) return 10 * first + piece[1] - '0';
  MARLO_WARNING(std::string("c2 not known : ") + piece[1]);
  return first;
}

}  // namespace

FretDiagram::FretDiagram(std::string name, std::string fretsText)
    : name_(std::move(name)), fretsText_(std::move(fretsText)) {
  init();
}

void FretDiagram::init() {
  for (const std::string& piece : split(fretsText_, '-')) {
    if (frets_.size() == limits::kMaxDiagramStrings) break;
    // A doubled dash leaves an empty piece, which adds no string: "x--3" gives two entries.
    if (!piece.empty()) frets_.push_back(readFret(piece));
  }
}

void FretDiagram::clearDiagram() {
  fretsText_.clear();
  frets_.clear();
  // A null pointer makes resolveDiagram search again, now with no frets.
  diagram_ = nullptr;
}

std::unique_ptr<Drawable> FretDiagram::clone() const {
  // The copy reads its frets from the text again and looks up its own diagram when it is laid out.
  return std::make_unique<FretDiagram>(name_, fretsText_);
}

std::string FretDiagram::lily(bool plain, bool /*tab*/) const {
  return plain ? "" : "-\\fret-diagram #\"" + escape_quote(name_ + ";" + fretsText_) + '"';
}

void FretDiagram::resolveDiagram(INSTRUMENT_TYPE instrument) {
  // The database keeps every diagram that it has to make, so a new layout must not ask again.
  if (diagram_ && diagramInstrument_ == instrument) return;
  diagram_ = AllDiagrams::instance()->getDiagramByFret(ParserChordName(name_).result(), frets_, instrument);
  diagramInstrument_ = instrument;
}

void FretDiagram::setDimension(Dimensions& box, Options& options) {
  if (options.showsTablature()) {
    // Must run before getWidth, since diagram_ may still be null.
    resolveDiagram(options.getInstrumentType());
    box.fretDiagramRow = truncated(kDiagramRowHeight * options.scale);
    box.accidentalPadding = diagram_->getWidth(diagramScale(options)) / 2;
  } else {
    box.fretDiagramRow = truncated(kNameRowHeight * options.scale);
    box.accidentalPadding =
        truncated(AbstractCanvas::measureText(name_, kMeasuredNameSize * options.scale)) / 2;
  }
}

void FretDiagram::drawAt(AbstractCanvas& canvas, Position& position, Dimensions& box, Options& options) {
  if (name_.empty()) return;
  // The sum is made in 64 bits so that a large noteX cannot overflow.
  const int64_t middle = int64_t{position.noteX} + box.width / 2;
  x_ = static_cast<float>(middle);
  y_ = static_cast<float>(position.fretDiagramY);
  options.currentLine->drawFretDiagramConcept(this, position.tick);
  canvas.save();
  canvas.setColor(DIAGRAM);
  drawBase(canvas, options);
  canvas.restore();
}

void FretDiagram::drawBase(AbstractCanvas& canvas, const Options& options) const {
  if (options.showsTablature() && diagram_) {
    // x_ is the middle, so half the width is taken off to get the left edge; the name below is
    // centred the same way.
    const int halfWidth = diagram_->getWidth(diagramScale(options)) / 2;
    diagram_->drawAt(canvas, truncated(x_ - static_cast<float>(halfWidth)),
                     truncated(y_ + kDiagramTop * options.scale), diagramScale(options), DIAGRAM);
  } else if (options.showsTablature()) {
    MARLO_WARNING("toto");
  }
  const float size = kNameSize * options.scale;
  canvas.setFont(Font::ofSize(size));
  canvas.fillText(name_, x_ - AbstractCanvas::measureText(name_, size) / 2,
                  y_ + kNameBaseline * options.scale);
}

}  // namespace marlo
