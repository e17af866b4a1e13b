#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/layout/marks.h"

namespace marlo {

class AbstractCanvas;
class Diagram;
class FretDiagram;
struct Options;

/// A named point on a printed line that can be found under a finger and highlighted: a playing technique or
/// a mark. The line owns its concepts and makes them anew whenever it is drawn.
class Concept {
 public:
  Concept() = default;
  Concept(uint32_t atTick, std::string conceptName, float pointX, float pointY)
      : name(std::move(conceptName)), x(pointX), y(pointY), tick(atTick) {}
  virtual ~Concept() = default;

  /// Draws the concept in the canvas's current colour; by default as a disc.
  virtual void highlight(AbstractCanvas& canvas, Options& options);
  /// The squared distance to a point.
  int64_t distance(int toX, int toY) const;

  std::string name;
  float x = 0;
  float y = 0;
  uint32_t tick = 0;
};

/// A concept that runs from one point to another, and is found half way.
class ConceptStroke : public Concept {
 protected:
  ConceptStroke(uint32_t atTick, std::string conceptName, int x1, int y1, int x2, int y2);

  int x1_, y1_, x2_, y2_;
};

class ConceptSlur final : public ConceptStroke {
 public:
  ConceptSlur(uint32_t atTick, int x1, int y1, int x2, int y2, SlurType type);
  void highlight(AbstractCanvas& canvas, Options& options) override;

 private:
  SlurType type_;
};

class ConceptSlide final : public ConceptStroke {
 public:
  ConceptSlide(uint32_t atTick, int x1, int y1, int x2, int y2, SlideType type)
      : ConceptStroke(atTick, "slide", x1, y1, x2, y2), type_(type) {}
  void highlight(AbstractCanvas& canvas, Options& options) override;
  SlideType getType() const { return type_; }

 private:
  SlideType type_;
};

class ConceptArpeggio final : public ConceptStroke {
 public:
  ConceptArpeggio(uint32_t atTick, int atX, int y1, int y2, ARPEGGIO_MODE mode)
      : ConceptStroke(atTick, "arpeggio", atX, y1, atX, y2), mode_(mode) {}
  void highlight(AbstractCanvas& canvas, Options& options) override;

 private:
  ARPEGGIO_MODE mode_;
};

enum class SpanKind { LetRing, PalmMute, Harmonic };

/// A dashed line along the tablature. One that is not `closed` runs to the end of its printed line.
class ConceptSpan : public ConceptStroke {
 public:
  ConceptSpan(SpanKind kind, uint32_t atTick, int startX, int endX, int atY, bool closed);
  void highlight(AbstractCanvas& canvas, Options& options) override;

 private:
  SpanKind kind_;
  bool closed_;
};

template <SpanKind kKind>
class ConceptSpanOf final : public ConceptSpan {
 public:
  ConceptSpanOf(uint32_t atTick, int startX, int endX, int atY, bool closed)
      : ConceptSpan(kKind, atTick, startX, endX, atY, closed) {}
};

using ConceptLetRing = ConceptSpanOf<SpanKind::LetRing>;
using ConceptPalmMute = ConceptSpanOf<SpanKind::PalmMute>;
using ConceptHarmonic = ConceptSpanOf<SpanKind::Harmonic>;

class ConceptDeadNote final : public Concept {
 public:
  ConceptDeadNote(uint32_t atTick, int left, int top, float scale)
      : Concept(atTick, "deadnote", left + 5 * scale, top + 4 * scale), left_(left), top_(top) {}
  void highlight(AbstractCanvas& canvas, Options& options) override;

 private:
  int left_, top_;
};

class ConceptFretDiagram final : public Concept {
 public:
  /// The element has been drawn, and outlives the concept.
  ConceptFretDiagram(uint32_t atTick, FretDiagram* element);
  void highlight(AbstractCanvas& canvas, Options& options) override;
  FretDiagram* getFretDiagram() const { return element_; }

 private:
  FretDiagram* element_;
};

class ConceptOrnament final : public Concept {
 public:
  /// A tall ornament is lifted, so that all of them end at the same height.
  ConceptOrnament(uint32_t atTick, int atX, int atY, float scale, ORNAMENT_TYPE type);
  void highlight(AbstractCanvas& canvas, Options& options) override;

 private:
  ORNAMENT_TYPE type_;
};

class ConceptBend final : public Concept {
 public:
  ConceptBend(uint32_t atTick, BendPoints points, int left, int atY, int width);
  void highlight(AbstractCanvas& canvas, Options& options) override;

 private:
  BendPoints points_;
  int left_;
  int width_;
};

class ConceptSimpleChord final : public Concept {
 public:
  ConceptSimpleChord(uint32_t atTick, std::string chordName, const Diagram* diagram, int atX, int atY)
      : Concept(atTick, std::move(chordName), atX, atY), diagram_(diagram) {}
  const Diagram* getDiagram() const { return diagram_; }

 private:
  const Diagram* diagram_;
};

}  // namespace marlo
