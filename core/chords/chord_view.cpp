/*
 * Keeps a sheet in its unwrapped lines and derives two things from them: the wrapped lines for
 * display and the list of distinct chords. Transposing and changing the instrument rewrite the
 * chords in the unwrapped lines, then drop the list and wrap again. Adding a line only drops the
 * list, so the wrapped lines lag behind until `resize`.
 */
#include "core/chords/chord_view.h"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <utility>

namespace {

/// A JSON string. Bytes that are not UTF-8 become the replacement character.
std::string jsonString(const std::string& text) {
  // Without the replace handler, `dump` throws on bytes that are not UTF-8, which a label can hold
  // because it is taken from the text unfiltered.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// A JSON array of objects, whose members `membersOf` writes.
template <typename Items, typename MembersOf>
std::string objectArray(const Items& items, MembersOf membersOf) {
  std::string text = "[";
  // More than the opening bracket means an item is already written, so a comma is due.
  for (const auto& item : items) text += (text.size() > 1 ? ",{" : "{") + membersOf(item) + '}';
  return text + ']';
}

std::string lineMembers(const ChordLine& line) {
  const std::string chords = objectArray(line.chords, [](const auto& placed) {
    return R"("p":")" + std::to_string(placed.first) + R"(",)" + placed.second.toString();
  });
  return R"("s":)" + jsonString(line.label) + R"(, "l": )" + jsonString(line.text) + R"(,"chords":)" + chords;
}

}  // namespace

ChordView::ChordView(unsigned width, std::string_view text) {
  parse_str(text);
  resize(width);
}

void ChordView::addLine(ChordLine line) {
  lines_.push_back(std::move(line));
  distinctChords_.clear();
}

void ChordView::resize(unsigned width) {
  width_ = width;
  wrappedLines_.clear();
  for (const ChordLine& line : lines_) {
    for (ChordLine& piece : wrapChordLine(line, width)) wrappedLines_.push_back(std::move(piece));
  }
}

void ChordView::changeTranspo(int semitones) {
  if (semitones == transposition_) return;
  // The chords are stored already transposed, so only the difference is applied: from 5 to -3
  // moves them by -8. Taking remainders first keeps the subtraction from overflowing. From 2 to 14
  // moves by 0 but still resets the diagrams.
  moveChords(semitones % marlo::kPitchClassCount - transposition_ % marlo::kPitchClassCount);
  transposition_ = semitones;
}

void ChordView::changeTuning(marlo::INSTRUMENT_TYPE instrument) {
  if (instrument == marlo::INSTRUMENT_TYPE::None) return;
  instrument_ = instrument;
  // A move by 0 leaves the spelling alone and only looks the diagrams up again.
  moveChords(0);
}

void ChordView::moveChords(int semitones) {
  for (ChordLine& line : lines_) {
    for (auto& [position, placed] : line.chords) {
      // Comes before the lookup, which goes by the chord's new name.
      placed.chord.tunePitch(semitones);
      placed.useDefaultDiagrams(instrument_);
    }
  }
  distinctChords_.clear();
  // Wrapped lines hold copies of the chords, so they must be rebuilt to show the change.
  resize(width_);
}

const std::vector<SimpleChord>& ChordView::getAllSimpleChords() {
  // Empty means "not built yet"; a sheet without chords just searches again. The returned
  // reference shows new contents once the sheet changes.
  if (!distinctChords_.empty()) return distinctChords_;
  std::unordered_set<std::string> seen;
  for (const ChordLine& line : lines_) {
    for (const auto& [position, placed] : line.chords) {
      // Goes by spelling and diagram, so C# and Db count as two chords, as does one chord with two
      // fingerings.
      const std::string key =
          placed.chord.toString() + (placed.diagram ? "#" + placed.diagram->toString() : "");
      if (seen.insert(key).second) distinctChords_.push_back(placed);
    }
  }
  return distinctChords_;
}

std::string ChordView::toJson() {
  const auto chordMembers = [](const SimpleChord& chord) { return chord.toString(); };
  return R"({"chords":)" + objectArray(getAllSimpleChords(), chordMembers) + R"(,"lines":)" +
         objectArray(wrappedLines_, lineMembers) + '}';
}
