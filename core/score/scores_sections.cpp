// Guesses the form of a song from the runs that its first part repeats.

#include <algorithm>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/elements/chord.h"
#include "core/elements/section.h"
#include "core/score/repeat_finder.h"
#include "core/score/scores.h"

namespace marlo {
namespace {

/// The notes struck together, as a set of pitch classes counted from the bass of the slice before. A
/// run thus matches its repeat in another key.
struct Measure {
  uint16_t pitchClasses = 0;
  bool operator<(const Measure& other) const { return pitchClasses < other.pitchClasses; }
};

/// A part as a text with one character for each expand tick that strikes a note.
struct SlicedPart {
  std::string text;
  std::vector<uint32_t> expandTicks;

  /// The expand tick of the slice `back` places before `index`; 0 when there is none.
  uint32_t tickBefore(uint32_t index, uint32_t back) const {
    return index < back ? 0 : expandTicks[index - back];
  }
};

SlicedPart slice(const Score& part) {
  SlicedPart sliced;
  std::map<Measure, size_t> codes;
  std::vector<Chord*> chords;
  int previousBass = 0;
  for (const uint32_t expandTick : part.getExpandTicks()) {
    chords.clear();
    part.getChordsForExpandTick(expandTick, chords);
    Measure measure;
    int bass = 127;
    for (const Chord* chord : chords) {
      for (const auto& note : chord->getNotes()) {
        if (note->getTiePrevious()) continue;
        measure.pitchClasses |= 1 << mod(note->getValue() - previousBass, 12);
        bass = std::min<int>(bass, note->getValue());
      }
    }
    if (measure.pitchClasses == 0) continue;
    sliced.text += static_cast<char>(codes.try_emplace(measure, codes.size()).first->second);
    sliced.expandTicks.push_back(expandTick);
    previousBass = bass;
  }
  return sliced;
}

std::vector<MarloSection> repeatedSections(const SlicedPart& sliced) {
  std::vector<MarloSection> sections;
  std::set<uint32_t> used;
  for (const auto& [name, kind] : {std::pair("chorus", SectionKind::Chorus), {"verse", SectionKind::Verse}}) {
    for (const auto& [title, run] : get_sections(sliced.text, name, used)) {
      sections.push_back({sliced.tickBefore(run.first, 1), sliced.tickBefore(run.second, 3), title, kind});
      for (uint32_t index = run.first; index <= run.second; ++index) used.insert(index);
    }
  }
  std::stable_sort(sections.begin(), sections.end(),
                   [](const MarloSection& a, const MarloSection& b) { return a.start < b.start; });
  return sections;
}

/// Writes the section into the first staff that has both of its ticks.
void mark(const MarloSection& section, const Score& part) {
  const uint32_t start = part.getTickForExpandTick(section.start);
  const uint32_t end = part.getTickForExpandTick(section.end);
  for (const auto& staff : part.getStaffs()) {
    if (!staff->hasTickOn(start) || !staff->hasTickOn(end)) continue;
    staff->addDrawablePostInit(std::make_unique<Section>(section.name), start);
    staff->addDrawablePostInit(std::make_unique<Section>(section.name + " end"), end);
    return;
  }
}

}  // namespace

const std::vector<MarloSection>& Scores::getSections() {
  if (sections_.empty()) findSections();
  return sections_;
}

void Scores::findSections() {
  sections_.clear();
  if (parts.empty()) return;
  const Score& part = *parts.front();
  sections_ = repeatedSections(slice(part));
  if (sections_.empty()) return;

  const uint32_t first = sections_.front().start;
  const uint32_t last = sections_.back().end;
  if (first > 0) sections_.insert(sections_.begin(), {0, first, "Intro", SectionKind::Intro});
  if (last < part.getLastExpandTick()) {
    sections_.push_back({last, part.getLastExpandTick(), "Outro", SectionKind::Outro});
  }
  for (const MarloSection& section : sections_) {
    MARLO_INFO(section.name + " " + std::to_string(section.start) + " => " + std::to_string(section.end));
    mark(section, part);
  }
}

}  // namespace marlo
