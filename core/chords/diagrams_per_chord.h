#pragma once

#include <string_view>
#include <vector>

#include "core/chords/diagram.h"
#include "core/layout/instrument_type.h"

namespace marlo {

/// The diagrams of one chord on one instrument: at least one, made on first use and never moved.
class DiagramsPerChord {
 public:
  DiagramsPerChord(INSTRUMENT_TYPE instrument, int code) : instrument_(instrument), code_(code) {}
  virtual ~DiagramsPerChord() = default;

  const std::vector<Diagram>& getAllDiagrams() const;
  /// The diagram that is shown by default.
  const Diagram* getFirstDiagrams() const { return &getAllDiagrams().front(); }
  /// Replaces `others` by the diagrams that are not `isEqual` to the given one.
  void getOtherDiagrams(const Diagram* diagram, std::vector<const Diagram*>& others) const;

  // The first diagram with these frets, or null. A piano diagram has none to differ in.

  const Diagram* getDiagramByString(std::string_view text) const;
  /// Tries diagram order, then tuning order.
  const Diagram* getDiagramByFret(const std::vector<int>& frets) const;

 protected:
  INSTRUMENT_TYPE instrument() const { return instrument_; }
  int code() const { return code_; }

 private:
  virtual std::vector<Diagram> makeDiagrams() const = 0;

  INSTRUMENT_TYPE instrument_;
  int code_;
  mutable std::vector<Diagram> diagrams_;
};

/// A chord of a string instrument, decoded from constant records (see ChordRecords).
class DiagramsPerChordCordes final : public DiagramsPerChord {
 public:
  DiagramsPerChordCordes(INSTRUMENT_TYPE instrument, int code, const char* records, int count)
      : DiagramsPerChord(instrument, code), records_(records), count_(count) {}

 private:
  std::vector<Diagram> makeDiagrams() const override;

  const char* records_;
  int count_;
};

/// A piano chord, whose one diagram follows from its tones.
class DiagramsPerChordPiano final : public DiagramsPerChord {
 public:
  using DiagramsPerChord::DiagramsPerChord;

 private:
  std::vector<Diagram> makeDiagrams() const override;
};

}  // namespace marlo
