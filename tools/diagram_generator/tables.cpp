#include "tools/diagram_generator/tables.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/tunings.h"
#include "tools/diagram_generator/chord_book.h"
#include "tools/diagram_generator/chord_list.h"
#include "tools/diagram_generator/fretboard_search.h"

namespace diagram_generator {
namespace {

/// Lookups let a muted string match any fret, so a voicing that overlaps an earlier one is mostly hidden.
constexpr int kOverlapCost = 45;

/// The most unusual guitar voicings show their frets alone.
constexpr size_t kUnfingeredVoicings = 733;

/// G augmented, filed under a code that no chord name produces; it is only ever listed.
constexpr int kUnnamedChordCode = 220300;

void notePick(std::vector<Voicing>& candidates, const Voicing& picked) {
  std::erase_if(candidates, [&](const Voicing& candidate) { return candidate.frets == picked.frets; });
  for (Voicing& candidate : candidates) {
    if (candidate.overlaps(picked)) candidate.cost += kOverlapCost;
  }
}

/// The book's shapes, then the cheapest of the others that add something new.
TableEntry makeEntry(const Fretboard& fretboard, const WantedChord& wanted, std::vector<Voicing> picked) {
  std::vector<Voicing> candidates = searchFretboard(fretboard, wanted.chord);
  for (const Voicing& shape : picked) notePick(candidates, shape);
  while (picked.size() < wanted.count) {
    if (candidates.empty()) throw std::runtime_error("too few voicings of " + wanted.chord.toString());
    picked.push_back(*std::min_element(candidates.begin(), candidates.end(),
                                       [](const Voicing& a, const Voicing& b) { return a.cost < b.cost; }));
    notePick(candidates, picked.back());
  }
  picked.resize(wanted.count);
  return {wanted.chord.toHashCode(true), picked};
}

void dropUnusualFingerings(Table& table) {
  std::vector<Voicing*> alternatives;
  for (TableEntry& entry : table) {
    for (size_t index = 1; index < entry.voicings.size(); ++index)
      alternatives.push_back(&entry.voicings[index]);
  }
  std::stable_sort(alternatives.begin(), alternatives.end(),
                   [](const Voicing* a, const Voicing* b) { return a->cost > b->cost; });
  alternatives.resize(std::min(alternatives.size(), kUnfingeredVoicings));
  for (Voicing* voicing : alternatives) voicing->fingers.assign(voicing->frets.size(), kNoFinger);
}

std::vector<int> leftToRight(const std::vector<int>& tuning) { return {tuning.rbegin(), tuning.rend()}; }

}  // namespace

Table guitarTable() {
  const Fretboard guitar{.openStrings = leftToRight(DEFAULT_GUITAR_TUNING), .hasBass = true};
  Table table;
  for (const WantedChord& wanted : guitarChords()) {
    table.push_back(makeEntry(guitar, wanted, guitarBookShapes(wanted.chord)));
  }
  dropUnusualFingerings(table);
  table.push_back({kUnnamedChordCode, {voicingFromText("321003"), voicingFromText("3x1003")}});
  return table;
}

Table ukuleleTable() {
  const Fretboard ukulele{.openStrings = leftToRight(DEFAULT_UKULELE_TUNING), .hasBass = false};
  Table table;
  for (const WantedChord& wanted : ukuleleChords()) {
    table.push_back(makeEntry(ukulele, wanted, ukuleleBookShapes(wanted.chord)));
  }
  return table;
}

}  // namespace diagram_generator
