#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/chords/chord_name.h"
#include "core/chords/diagrams_per_chord.h"

namespace marlo {

/// The chords of one instrument, by chord code.
class AllDiagramsByTuning {
 public:
  explicit AllDiagramsByTuning(INSTRUMENT_TYPE instrument) : instrument_(instrument) {}

  // A code that is there already is logged and keeps its first entry.

  /// A chord of a string instrument: at least one record, which must outlive the database.
  void addDiagrams(int code, const char* records, int count);
  /// A piano chord.
  void addDiagrams(int code);

  /// The entry of the chord, or else that of the chord without its bass, or else null.
  const DiagramsPerChord* getDiagramsPerChord(const ChordName& name) const;
  const std::set<int>& codes() const { return codes_; }

 private:
  void add(int code, std::unique_ptr<DiagramsPerChord> entry);

  INSTRUMENT_TYPE instrument_;
  std::set<int> codes_;
  std::unordered_map<int, std::unique_ptr<DiagramsPerChord>> entries_;
};

/// The built-in fingerings for guitar, ukulele and piano. What it hands out lives until the program
/// ends. Any thread may be the first to ask for it, but only one at a time may use it.
class AllDiagrams {
 public:
  static AllDiagrams* instance();

  void addDiagrams(int code, const char* records, int count, INSTRUMENT_TYPE instrument);
  void addDiagrams(int code, INSTRUMENT_TYPE instrument);

  AllDiagramsByTuning* getByTuning(INSTRUMENT_TYPE instrument);
  const std::set<int>& getAllcodes(INSTRUMENT_TYPE instrument) { return getByTuning(instrument)->codes(); }

  /// Null for a chord that the instrument does not have.
  const DiagramsPerChord* getDiagramsPerChord(const ChordName& name, INSTRUMENT_TYPE instrument);
  /// Null when none of the chord's diagrams has the frets of the text.
  const Diagram* getDiagramByString(const ChordName& name, std::string_view text, INSTRUMENT_TYPE instrument);
  /// Never null: frets that the chord does not have become a new diagram, taken in tuning order.
  const Diagram* getDiagramByFret(const ChordName& name, const std::vector<int>& frets,
                                  INSTRUMENT_TYPE instrument);

  /// The frets and the fingers of a diagram text, read without any check.
  static std::pair<std::vector<int>, std::vector<int>> convertString(std::string_view text);

 private:
  AllDiagrams();

  std::deque<Diagram> madeDiagrams_;
  std::map<INSTRUMENT_TYPE, AllDiagramsByTuning> byInstrument_;
};

}  // namespace marlo
