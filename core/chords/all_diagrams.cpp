/*
 * Fills and searches the chord diagrams, kept by instrument and then by chord code. The first call
 * of instance() loads the guitar and ukulele records and makes a piano entry for each pair of root
 * and chord type. Lookups go from the instrument to the chord entry, and from there to one
 * diagram. Only getDiagramByFret adds diagrams after that, for frets that no entry has.
 */
#include "core/chords/all_diagrams.h"

#include "core/base/log.h"
#include "core/base/text.h"
#include "core/chords/diagram_table.h"

namespace marlo {

void AllDiagramsByTuning::addDiagrams(int code, const char* records, int count) {
  add(code, std::make_unique<DiagramsPerChordCordes>(instrument_, code, records, count));
}

void AllDiagramsByTuning::addDiagrams(int code) {
  add(code, std::make_unique<DiagramsPerChordPiano>(instrument_, code));
}

void AllDiagramsByTuning::add(int code, std::unique_ptr<DiagramsPerChord> entry) {
  // The insertion into the set decides: a repeated code leaves the stored entry alone, so pointers
  // already handed out stay valid, and the new one is destroyed on return.
  if (codes_.insert(code).second) {
    entries_[code] = std::move(entry);
  } else {
    MARLO_WARNING(to_string(code));
  }
}

const DiagramsPerChord* AllDiagramsByTuning::getDiagramsPerChord(const ChordName& name) const {
  // The order matters: the exact chord with its bass must be tried before the plain one.
  for (const bool withBass : {true, false}) {
    const auto entry = entries_.find(name.toHashCode(withBass));
    if (entry != entries_.end()) return entry->second.get();
  }
  return nullptr;
}

AllDiagrams* AllDiagrams::instance() {
  // The language runs this initialisation once, even when several threads arrive together.
  static AllDiagrams database;
  return &database;
}

AllDiagrams::AllDiagrams() {
  for (const ChordRecords& chord : guitarRecords()) {
    addDiagrams(chord.code, chord.records, chord.count, INSTRUMENT_TYPE::Guitar);
  }
  for (const ChordRecords& chord : ukuleleRecords()) {
    addDiagrams(chord.code, chord.records, chord.count, INSTRUMENT_TYPE::Ukulele);
  }
  for (int root = 0; root < kPitchClassCount; ++root) {
    for (int type = 0; type < kChordTypeCount; ++type) {
      addDiagrams(ChordName(root, static_cast<TYPE_CHORD>(type)).toHashCode(true), INSTRUMENT_TYPE::Piano);
    }
  }
}

void AllDiagrams::addDiagrams(int code, const char* records, int count, INSTRUMENT_TYPE instrument) {
  getByTuning(instrument)->addDiagrams(code, records, count);
}

void AllDiagrams::addDiagrams(int code, INSTRUMENT_TYPE instrument) {
  getByTuning(instrument)->addDiagrams(code);
}

AllDiagramsByTuning* AllDiagrams::getByTuning(INSTRUMENT_TYPE instrument) {
  // The instrument is both the key and the constructor's argument. An unknown one gets an empty
  // entry, so the result is never null, and map entries keep their address as others are added.
  return &byInstrument_.try_emplace(instrument, instrument).first->second;
}

const DiagramsPerChord* AllDiagrams::getDiagramsPerChord(const ChordName& name, INSTRUMENT_TYPE instrument) {
  return getByTuning(instrument)->getDiagramsPerChord(name);
}

const Diagram* AllDiagrams::getDiagramByString(const ChordName& name, std::string_view text,
                                               INSTRUMENT_TYPE instrument) {
  if (const DiagramsPerChord* entry = getDiagramsPerChord(name, instrument))
    return entry->getDiagramByString(text);
  MARLO_WARNING("not find chordName : " + name.toString());
  return nullptr;
}

const Diagram* AllDiagrams::getDiagramByFret(const ChordName& name, const std::vector<int>& frets,
                                             INSTRUMENT_TYPE instrument) {
  const DiagramsPerChord* entry = getDiagramsPerChord(name, instrument);
  const Diagram* known = entry ? entry->getDiagramByFret(frets) : nullptr;
  // A deque keeps the addresses of its elements when it grows at the end, so earlier results stay
  // valid. Made diagrams are not searched, so asking again for the same unknown frets adds
  // another.
  return known ? known : &madeDiagrams_.emplace_back(frets);
}

std::pair<std::vector<int>, std::vector<int>> AllDiagrams::convertString(std::string_view text) {
  std::vector<std::string> pieces = split(text, '-');
  // Guarantees a second piece, so a text without '-' gives an empty list of fingers.
  pieces.resize(2);
  std::vector<int> frets;
  std::vector<int> fingers;
  for (const char c : pieces[0]) {
    // One character is one string: "x32010" gives muted, 3, 2, 0, 1, 0, and letters go on from 'a'
    // as 10, so 'c' is fret 12.
    frets.push_back(c == 'x' ? kMutedString : isDigit(c) ? c - '0' : static_cast<uint8_t>(c) - 'a' + 10);
  }
  for (const char c : pieces[1]) fingers.push_back(isDigit(c) ? c - '0' : kNoFinger);
  return {frets, fingers};
}

}  // namespace marlo
