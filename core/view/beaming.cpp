/*
 * Settles stems, beams and tuplet brackets for one bar. The bar's beats are sorted into voices,
 * the voices are ranked by average note value, and each voice is then walked once in tick order.
 * During the walk an open beam and an open tuplet group take in beats until something closes them,
 * and both are closed again at the end so that the last groups are finished too. The stem policy
 * and the current clef reach the chords through the shared options.
 */
#include "core/view/beaming.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "core/base/numbers.h"
#include "core/elements/chord.h"
#include "core/elements/rest.h"
#include "core/layout/options.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

constexpr int kMostChordsInBeam = 9;
constexpr uint16_t kEighth = 8;

/// The tick from which a bar's quarters are counted: its start, or its end when it is an upbeat.
int64_t downbeatOf(const StaffBar& bar) {
  // Only the staff's first bar can be an upbeat, and only when it is shorter than the second. With
  // quarters of 240 ticks, eighths at 0, 120 and 240 in an upbeat of 360 count as -360, -240 and
  // -120, so the beam breaks before the second eighth and not before the third.
  const std::vector<StaffBar>& bars = bar.staff->getStaffBar();
  const bool upbeat =
      &bar == bars.data() && bars.size() > 1 && bar.lastTick < bars[1].lastTick - bars[1].firstTick;
  return upbeat ? bar.lastTick : bar.firstTick;
}

/// The beam that a voice is adding its chords to.
class OpenBeam {
 public:
  OpenBeam(const Options& options, int64_t quarter) : options_(options), quarter_(quarter) {}

  /// A beam stays within one quarter note. `tick` counts from the downbeat.
  void add(Chord& chord, int64_t tick, int64_t length) {
    // A resolution below 4 makes the quarter 0, which must be tested before the modulo. The length
    // test catches beams that no chord on a quarter would break: with quarters of 240, eighths at
    // 60, 180 and 300 reach 360 at the third, which starts a new beam.
    if (quarter_ == 0 || tick % quarter_ == 0 || length_ + length > quarter_ || count_ == kMostChordsInBeam)
      close();
    chord.beamFrom(last_);
    last_ = &chord;
    length_ += length;
    ++count_;
  }

  void close() {
    if (last_) last_->initBeam(options_);
    last_ = nullptr;
    length_ = 0;
    count_ = 0;
  }

 private:
  const Options& options_;
  int64_t quarter_;
  Chord* last_ = nullptr;
  int64_t length_ = 0;
  int count_ = 0;
};

/// The beats of one voice in one bar.
class VoiceBar {
 public:
  void add(const ByTick& entry, Beat& beat) {
    // Comparing with the last entry is enough because ticks arrive in ascending order. A second
    // beat of the voice at one tick is left out, and its notes do not count in the average.
    if (!beats_.empty() && beats_.back().entry == &entry) return;
    beats_.push_back({&entry, &beat});
    if (const Chord* chord = beat.as<Chord>()) {
      for (const auto& note : chord->getNotes()) total_ += note->getValue();
      count_ += chord->getNotes().size();
    }
  }

  bool hasNotes() const { return count_ > 0; }
  // Needs hasNotes(); a voice of rests alone would give 0 / 0, which cannot be ranked.
  float averageValue() const { return total_ / count_; }
  void prepareBeamTuplet(const StaffBar& bar, Options& options, uint32_t resolution, bool linesKnown) const;

 private:
  struct PlacedBeat {
    const ByTick* entry;
    Beat* beat;
  };

  std::vector<PlacedBeat> beats_;
  float total_ = 0;
  size_t count_ = 0;
};

void VoiceBar::prepareBeamTuplet(const StaffBar& bar, Options& options, uint32_t resolution,
                                 bool linesKnown) const {
  OpenBeam beam(options, resolution / 4);
  PrepareTupletDrawing tuplet;
  const int64_t downbeat = downbeatOf(bar);
  int64_t nextTick = 0;
  unsigned line = beats_.front().beat->getLineNumber();
  for (const auto& [entry, beat] : beats_) {
    const uint32_t tick = entry->getTick();
    const int64_t length = truncated(std::round(beat->getTicks() * resolution));
    Chord* chord = beat->as<Chord>();
    const bool beamed = chord && !chord->grace && chord->getDuration().getBase() >= kEighth;
    // The exchange stores this beat's line and returns the line of the beat before it.
    const bool newLine = linesKnown && std::exchange(line, beat->getLineNumber()) != beat->getLineNumber();
    // Rests and grace chords are not beamed, so they end the beam as well, and so does a gap or
    // overlap in time.
    if (!beamed || newLine || tick != nextTick || entry->hasBar()) beam.close();
    if (newLine) tuplet.close();
    nextTick = tick + length;

    // The old bracket goes before the group can hand this beat a new one when it closes.
    beat->setTuplet(nullptr);
    // Grace chords and hidden rests neither join a tuplet nor end it.
    if (chord ? !chord->grace : beat->as<Rest>()->isVisible()) tuplet.setBeat(beat);
    if (!chord) continue;
    options.currentClef = bar.staff->getClefs().at(tick);
    // The old beam has to be dropped before `beam.add` links the chord to its new one.
    chord->beam.reset();
    chord->prepareTick();
    chord->setStemDirection(options);
    if (beamed) beam.add(*chord, tick - downbeat, length);
  }
  tuplet.close();
  beam.close();
}

/// The voices that have notes in the bar, the highest first.
std::vector<VoiceBar> voicesOf(const StaffBar& bar) {
  std::map<uint32_t, VoiceBar> byNumber;
  const auto& entries = bar.staff->getByTicks();
  // The last tick belongs to the next bar.
  for (auto at = entries.lower_bound(bar.firstTick); at != entries.end() && at->first < bar.lastTick; ++at) {
    for (Drawable* element : at->second.getDrawables()) {
      if (Beat* beat = element->as<Beat>()) byNumber[beat->voice].add(at->second, *beat);
    }
  }
  std::vector<VoiceBar> voices;
  for (auto& [number, voice] : byNumber) {
    if (voice.hasNotes()) voices.push_back(std::move(voice));
  }
  // The map yields voices by number and the sort is stable, so of two equal averages the lower
  // number ranks higher.
  std::stable_sort(voices.begin(), voices.end(),
                   [](const VoiceBar& a, const VoiceBar& b) { return a.averageValue() > b.averageValue(); });
  return voices;
}

}  // namespace

void prepareDrawing(const StaffBar& bar, Options& options, uint32_t resolution, bool linesKnown) {
  // The options outlast this call, so a policy left by a bar with several voices must not reach a
  // bar with one.
  options.stemPolicy = STEM_DIRECTION::Automatic;
  if (resolution == 0) return;
  const std::vector<VoiceBar> voices = voicesOf(bar);
  for (size_t rank = 0; rank < voices.size(); ++rank) {
    if (voices.size() > 1) options.stemPolicy = rank % 2 == 0 ? STEM_DIRECTION::Up : STEM_DIRECTION::Down;
    voices[rank].prepareBeamTuplet(bar, options, resolution, linesKnown);
  }
}

void PrepareTupletDrawing::setBeat(Beat* beat) {
  const DurationTimes ratio = beat->getDuration().getTimes();
  // A beat of another ratio first closes the group. One without a ratio does so too, but starts no
  // new group.
  if (!beats_.empty() && beats_.back()->getDuration().getTimes() != ratio) close();
  if (ratio.isSet()) beats_.push_back(beat);
}

void PrepareTupletDrawing::close() {
  if (beats_.empty()) return;
  beats_.back()->setTuplet(std::make_unique<Tuplet>(Tuplet{beats_.front(), beats_.back(), beats_}));
  beats_.clear();
}

}  // namespace marlo
