// Which part of a song carries the most music, and whether it suits an instrument.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "core/base/tunings.h"
#include "core/elements/chord.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

constexpr size_t kLongestRun = 19;
constexpr int kUkuleleLowest = 60;
constexpr int kUkuleleHighest = 84;
/// A part for the ukulele has at least this share of the variety of the richest part.
constexpr double kUkuleleShare = 0.6;

// Gathers the notes of all chords on the tick, whatever their voice, so that the callers judge the
// tick as a whole.
std::vector<uint8_t> valuesAt(const ByTick& entry) {
  std::vector<uint8_t> values;
  entry.forEach<Chord>([&](const Chord& chord) {
    for (const auto& note : chord.getNotes()) values.push_back(note->getValue());
  });
  return values;
}

/// The lowest note of each tick of the first staff, a character each.
std::string bassLineOf(const Score& part) {
  std::string line;
  if (part.getStaffs().empty()) return line;
  for (const auto& [tick, entry] : part.getStaffs().front()->getByTicks()) {
    // Ticks without notes add nothing, so a rest does not interrupt a run. A tied note counts
    // again at each tick where it is written.
    const std::vector<uint8_t> values = valuesAt(entry);
    if (!values.empty()) line += static_cast<char>(*std::min_element(values.begin(), values.end()));
  }
  return line;
}

bool isPlayable(const Staff& staff, const InstrumentParameters& instrument) {
  size_t mostNotes = instrument.mostNotesPerTick;
  if (instrument.useStaffTuning) {
    const auto strings = static_cast<int>(staff.getTuning().size());
    // With both limits left at 0 no tuning passes, so an instrument that sets useStaffTuning must
    // also set mostStrings.
    if (strings == 0 || strings < instrument.fewestStrings || strings > instrument.mostStrings) return false;
    // Each string sounds one note at a time, so a tuning of four strings rejects a staff with five
    // notes on one tick.
    mostNotes = staff.getTuning().size();
  }
  const auto outOfRange = [&](uint8_t v) { return v < instrument.lowestNote || v > instrument.highestNote; };
  for (const auto& [tick, entry] : staff.getByTicks()) {
    const std::vector<uint8_t> values = valuesAt(entry);
    if (values.size() > mostNotes || std::any_of(values.begin(), values.end(), outOfRange)) return false;
  }
  return true;
}

}  // namespace

double Scores::get_track_entropy(uint32_t part, bool ratio) {
  const std::string line = part < parts.size() ? bassLineOf(*parts[part]) : std::string();
  double distinct = 0;
  double all = 0;
  for (size_t length = 1; length <= kLongestRun; ++length) {
    // The views point into `line` and copy no text; `line` must stay unchanged while the set is in
    // use.
    std::unordered_set<std::string_view> runs;
    for (size_t start = 0; start + length < line.size(); ++start, ++all) runs.emplace(&line[start], length);
    distinct += static_cast<double>(runs.size());
  }
  if (!ratio) return distinct;
  // An unknown part, or a line without runs, gives 0 as a count but NaN as a share, so a caller
  // that asks for the share must expect NaN.
  return all > 0 ? distinct / all : std::numeric_limits<double>::quiet_NaN();
}

const std::vector<double>& Scores::distinctRuns() {
  // Only parts not yet measured are added, and a stored value is not refreshed when the notes of
  // its part change.
  while (distinctRuns_.size() < parts.size()) {
    const auto index = static_cast<uint32_t>(distinctRuns_.size());
    distinctRuns_.push_back(get_track_entropy(index, false));
  }
  return distinctRuns_;
}

bool Scores::can_i_be_a_ukulele(uint32_t part, int& transposition, double& ratio) {
  transposition = 0;
  ratio = 0;
  if (part >= parts.size()) return false;
  // Measured before monophonicy below thins out the notes. Testing one part after another thus
  // compares them all by their original variety.
  const std::vector<double>& runs = distinctRuns();
  double richest = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Percussion does not raise the bar that the other parts have to reach.
    if (!parts[i]->isPercussion()) richest = std::max(richest, runs[i]);
  }
  bool fits = false;
  transposition =
      parts[part]->monophonicy(1, kUkuleleLowest, kUkuleleHighest, false, DEFAULT_UKULELE_TUNING, fits);
  // No variety anywhere would mean a division by zero below.
  if (richest == 0) return false;
  ratio = runs[part] / richest;
  // If the richest part has 200 runs, one with 130 reaches 0.65 and can pass, while one with 110
  // reaches 0.55 and fails.
  return fits && ratio >= kUkuleleShare;
}

bool Scores::can_i_be_a_ukulele(int& transposition, int& part) {
  transposition = part = 0;
  double bestRatio = 0;
  for (uint32_t i = 0; i < parts.size(); ++i) {
    // The results go to locals first, so a rejected part leaves the caller's transposition
    // untouched.
    int shift = 0;
    double ratio = 0;
    // On equal ratios the earlier part stays the best. The test runs for every part, so each one
    // that fits is reduced, not just the winner.
    if (!can_i_be_a_ukulele(i, shift, ratio) || ratio <= bestRatio) continue;
    bestRatio = ratio;
    transposition = shift;
    part = static_cast<int>(i);
  }
  // An accepted ratio is at least kUkuleleShare, so 0 can only mean that no part passed.
  return bestRatio > 0;
}

std::string Scores::try_ukulele() {
  int transposition = 0;
  int part = 0;
  if (!can_i_be_a_ukulele(transposition, part)) return "{}";
  return "{\"transpo\":" + std::to_string(transposition) + ",\"track\":" + std::to_string(part) + "}";
}

double Scores::get_track_relevance(uint32_t part, const InstrumentParameters& instrument) {
  if (part >= parts.size() || parts[part]->isPercussion()) return 0;
  const auto& staves = parts[part]->getStaffs();
  const auto playable = [&](const auto& staff) { return isPlayable(*staff, instrument); };
  if (staves.size() > instrument.mostStaves || !std::all_of(staves.begin(), staves.end(), playable)) return 0;

  const std::vector<double>& runs = distinctRuns();
  double sum = 0;
  int count = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i]->isPercussion()) continue;
    sum += runs[i];
    ++count;
  }
  // Guards the division. The count needs no such check, since this part is not percussion and was
  // counted itself.
  if (sum == 0) return 0;
  // The square root makes up for shares shrinking as parts are added. With four parts and a sum of
  // 400, a part with 100 gets 0.25 * 2 = 0.5; one with 300 would get 1.5 and is capped at 1.
  const double relevance = std::min(runs[part] / sum * std::sqrt(count), 1.0);
  return instrument.halveForOneStaff && staves.size() == 1 ? relevance / 2 : relevance;
}

}  // namespace marlo
