// The set-up of a staff: its elements are placed on ticks, tidied, and sorted into voices and maps.

#include <algorithm>
#include <bitset>
#include <optional>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/time_change.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

constexpr size_t kFirstBarGroup = 16;
constexpr size_t kGroupCount = 32;

/// A tick keeps one element of each group: a kind of mark, or a type of bar line.
std::optional<size_t> uniqueGroup(const Drawable& element, bool keepsSections) {
  const ElementKind kind = element.whoAmI();
  switch (kind) {
    case ElementKind::Bar:
      return kFirstBarGroup + static_cast<size_t>(element.as<Bar>()->getBarType());
    case ElementKind::Section:
      if (keepsSections) return std::nullopt;
      [[fallthrough]];
    case ElementKind::Clef:
    case ElementKind::KeySignature:
    case ElementKind::TimeSignature:
    case ElementKind::Tempo:
    case ElementKind::RhythmMark:
      return static_cast<size_t>(kind);
    default:
      return std::nullopt;
  }
}

void moveNotes(Chord& from, Chord& to) {
  if (from.getNotes().size() + to.getNotes().size() > limits::kMaxElementsPerTick) {
    raise_exception("Too many notes in one chord");
  }
  for (auto& note : from.getNotes()) to.addNote(std::move(note));
  from.getNotes().clear();
}

/// Numbers the voices from 1 in order of appearance, and finds room for beats that overlap.
class VoiceNumbers {
 public:
  uint32_t renumber(uint32_t written) {
    const auto [entry, isNew] = numbers_.try_emplace(written, static_cast<uint32_t>(numbers_.size() + 1));
    if (isNew) ends_.push_back(0);
    return entry->second;
  }

  /// The voice itself when it is silent at `start`, else the lowest that is, else a new one.
  uint32_t occupy(uint32_t voice, uint32_t start, uint32_t length) {
    if (ends_[voice - 1] > start) {
      const auto free = std::find_if(ends_.begin(), ends_.end(), [&](uint32_t end) { return end <= start; });
      voice = free != ends_.end() ? static_cast<uint32_t>(free - ends_.begin()) + 1 : open(voice);
    }
    ends_[voice - 1] = start + length;
    return voice;
  }

 private:
  uint32_t open(uint32_t written) {
    while (numbers_.contains(written)) ++written;
    return renumber(written);
  }

  std::map<uint32_t, uint32_t> numbers_;
  /// The tick up to which each voice sounds.
  std::vector<uint32_t> ends_;
};

}  // namespace

uint32_t Staff::setResolution(uint32_t resolution) {
  resolution_ = std::max(resolution, 1u);
  for (const auto& [position, element] : drawables_) {
    const uint32_t needed = element->getMinResolution();
    if (resolution_ % needed != 0) resolution_ = merge_resolution(resolution_, needed);
  }
  return resolution_;
}

void Staff::pre_init(Score* /*score*/) {
  if (resolution_ == 0) setResolution(1);
  staffBars_.clear();
  byTicks_.clear();
  // A voice comes in ascending order, so the next tick usually belongs just after the last one.
  auto hint = byTicks_.end();
  for (auto& [position, element] : drawables_) {
    const uint32_t tick = toTick(position, resolution_);
    position = static_cast<double>(tick) / resolution_;  // A copy with finer ticks then agrees.
    const auto entry = byTicks_.try_emplace(hint, tick, tick);
    entry->second.addDrawable(element.get());
    hint = entry == std::prev(byTicks_.end()) ? byTicks_.end() : std::next(entry);
  }
}

bool Staff::init(Score* /*score*/, bool withEndMeasures, bool splitVoices) {
  remove_duplicate();
  if (!settled_) init_chords();
  init_voices(splitVoices);
  settled_ = true;
  if (withEndMeasures) compute_end_measure();
  compute_time_sigs();
  if (!drawables_connect()) return false;
  init_map_tick();
  setExpandTicks();
  invalidateTabs();
  prepareTabs();
  return true;
}

void Staff::remove_duplicate() {
  std::vector<const Drawable*> duplicates;
  for (auto& [tick, entry] : byTicks_) {
    if (entry.getDrawables().size() < 2) continue;
    std::bitset<kGroupCount> seen;
    entry.eraseIf([&](const Drawable& element) {
      // The section finder ends one section and starts the next at the same tick.
      const auto group = uniqueGroup(element, settled_);
      if (!group) return false;
      const bool repeated = seen.test(*group);
      seen.set(*group);
      if (repeated) duplicates.push_back(&element);
      return repeated;
    });
  }
  retire(std::move(duplicates));
}

void Staff::init_chords() {
  std::vector<const Drawable*> merged;
  for (auto& [tick, entry] : byTicks_) {
    if (entry.getDrawables().size() < 2) continue;
    std::map<uint32_t, Chord*> firstOfLength;
    entry.eraseIf([&](Drawable& element) {
      Chord* chord = element.as<Chord>();
      if (!chord) return false;
      Chord* first = firstOfLength.try_emplace(toTick(chord->getTicks(), resolution_), chord).first->second;
      if (first == chord || chord->voice != 0) return false;
      moveNotes(*chord, *first);
      merged.push_back(chord);
      return true;
    });
  }
  retire(std::move(merged));
}

void Staff::init_voices(bool splitVoices) {
  voices_.clear();
  VoiceNumbers numbers;
  for (const auto& [tick, entry] : byTicks_) {
    entry.forEach<Beat>([&, start = tick](Beat& beat) {
      if (!settled_ || splitVoices) beat.voice = numbers.renumber(beat.voice);
      if (splitVoices) beat.voice = numbers.occupy(beat.voice, start, toTick(beat.getTicks(), resolution_));
      voices_.insert(beat.voice);
      if (voices_.size() > limits::kMaxVoices) raise_exception("Too many voices on one staff");
    });
  }
}

void Staff::clearMaps() {
  clefs_.clear();
  keySignatures_.clear();
  timeSignatures_.clear();
  rhythmMark_ = nullptr;
}

void Staff::init_map_tick() {
  clearMaps();
  const KeySignatureChange* previousKey = nullptr;
  for (const auto& [tick, entry] : byTicks_) {
    if (!entry.holds(LilyPlace::Clef, LilyPlace::KeySignature, LilyPlace::RhythmMark,
                     LilyPlace::TimeSignature))
      continue;
    for (Drawable* element : entry.getDrawables()) {
      if (auto* clef = element->as<KeyChange>()) clefs_.set(tick, clef);
      if (auto* time = element->as<TimeChange>()) timeSignatures_.set(tick, time);
      if (auto* mark = element->as<RhythmMark>()) rhythmMark_ = mark;
      if (auto* key = element->as<KeySignatureChange>()) {
        key->set(std::exchange(previousKey, key));
        keySignatures_.set(tick, key);
      }
    }
  }
}

}  // namespace marlo
