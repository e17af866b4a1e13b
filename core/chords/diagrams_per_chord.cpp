/*
 * Makes a chord's diagrams on the first request and searches them by frets. Lookups go through
 * getAllDiagrams, which calls the subclass's makeDiagrams while the cache is empty, so the
 * pointers they return point into that cache and last as long as this object.
 */
#include "core/chords/diagrams_per_chord.h"

#include <algorithm>

#include "core/chords/chord_name.h"

namespace marlo {

const std::vector<Diagram>& DiagramsPerChord::getAllDiagrams() const {
  if (diagrams_.empty()) diagrams_ = makeDiagrams();
  return diagrams_;
}

void DiagramsPerChord::getOtherDiagrams(const Diagram* diagram, std::vector<const Diagram*>& others) const {
  others.clear();
  for (const Diagram& candidate : getAllDiagrams()) {
    if (!candidate.isEqual(*diagram)) others.push_back(&candidate);
  }
}

const Diagram* DiagramsPerChord::getDiagramByString(std::string_view text) const {
  for (const Diagram& diagram : getAllDiagrams()) {
    if (diagram.isFretEqual(text)) return &diagram;
  }
  return nullptr;
}

const Diagram* DiagramsPerChord::getDiagramByFret(const std::vector<int>& frets) const {
  std::string text(frets.size(), 'x');
  std::transform(frets.begin(), frets.end(), text.begin(), toChar);
  if (const Diagram* diagram = getDiagramByString(text)) return diagram;
  // Frets given in tuning order, 0 1 0 2 3 x, make "01023x", which turns into "x32010" here.
  std::reverse(text.begin(), text.end());
  return getDiagramByString(text);
}

std::vector<Diagram> DiagramsPerChordCordes::makeDiagrams() const {
  const size_t strings = getTuning(instrument()).size();
  std::vector<Diagram> diagrams(count_);
  const char* next = records_;
  for (Diagram& diagram : diagrams) {
    // With six strings, bytes 0 to 5 are frets, 6 to 11 are fingers, and byte 12 starts the next
    // diagram.
    for (std::vector<int>* values : {&diagram.getFrets(), &diagram.getFingers()}) {
      while (values->size() < strings) values->push_back(static_cast<int8_t>(*next++));
    }
  }
  return diagrams;
}

std::vector<Diagram> DiagramsPerChordPiano::makeDiagrams() const {
  Diagram keys;
  keys.setMidiNotes(ChordName(code()).getListNote());
  return {keys};
}

}  // namespace marlo
