/*
 * Keeps the elements of a staff and finds them by written tick. The list drawables_ owns the
 * elements, while byTicks_ files plain pointers to them under their ticks, so the two must change
 * together. Elements that are removed or retired move to retired_ and stay alive, because other
 * elements may still point at them. A clone copies the list and the settings but none of the data
 * derived from ticks, which its own set-up must build. Measures are cut from byTicks_ by
 * setStaffBar and have to be rebuilt before getStaffBar can reflect later changes.
 */
#include "core/score/staff.h"

#include <algorithm>

#include "core/base/numbers.h"
#include "core/base/tunings.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/time_change.h"
#include "core/score/score.h"

namespace marlo {
namespace {

using Drawables = std::vector<PositionedDrawable>;

// Both lists must match index by index, and so must the notes of each chord pair, because the
// partner is found by index alone. Staff::clone meets this by adding the copies in list order.
template <typename Visitor>
void forEachNotePair(const Drawables& originals, const Drawables& copies, Visitor visit) {
  for (size_t i = 0; i < originals.size(); ++i) {
    const Chord* chord = originals[i].element->as<Chord>();
    if (!chord) continue;
    const Chord::Notes& copied = copies[i].element->as<Chord>()->getNotes();
    for (size_t n = 0; n < copied.size(); ++n) visit(*chord->getNotes()[n], *copied[n]);
  }
}

/// A reader may slide notes to other strings, which the set-up of the copy would not find again.
void copySlides(const Drawables& originals, const Drawables& copies) {
  // Maps each original target note to the copies of the notes that slide to it; several may share
  // one target. Two passes are needed, since a target's copy is known only when the walk reaches
  // that target.
  std::unordered_multimap<const Note*, Note*> slidingTo;
  forEachNotePair(originals, copies, [&](const Note& note, Note& copy) {
    if (note.getSlideTo() && note.getSlide() == SlideType::ToNext)
      slidingTo.emplace(note.getSlideTo(), &copy);
  });
  if (slidingTo.empty()) return;
  forEachNotePair(originals, copies, [&](const Note& note, Note& copy) {
    for (auto [from, end] = slidingTo.equal_range(&note); from != end; ++from) copy.slideFrom(from->second);
  });
}

size_t symbolsOf(const Drawable& element) {
  const Chord* chord = element.as<Chord>();
  // A chord without notes still counts as one symbol.
  size_t count = chord ? std::max<size_t>(chord->getNotes().size(), 1) : 1;
  if (const Beat* beat = element.as<Beat>()) {
    // Attached elements are counted by the same rule: a beat that is a chord of three notes, with
    // two plain signs attached, gives 3 + 1 + 1 = 5.
    for (const auto& attached : beat->getDrawables()) count += symbolsOf(*attached);
  }
  return count;
}

}  // namespace

Staff::Staff(Score* score) : score_(score), id_(getMarloscoreID()), tuning_(DEFAULT_GUITAR_TUNING) {}

Staff::~Staff() = default;

void Staff::addDrawable(std::unique_ptr<Drawable> element, double position) {
  // The length has to be read before the element is moved into the list.
  endPosition_ = std::max(endPosition_, position + element->getTicks());
  drawables_.push_back({position, std::move(element)});
}

void Staff::addDrawablePostInit(std::unique_ptr<Drawable> element, uint32_t tick) {
  place(std::move(element), checkedTick(tick));
  // A staff without a part, such as a fresh clone, has nobody to tell. Otherwise the part must
  // learn of the tick to keep its own ticks complete.
  if (score_) score_->addTick(tick);
}

void Staff::place(std::unique_ptr<Drawable> element, uint32_t tick) {
  // Turns the tick back into whole notes, so tick 720 at resolution 480 is stored as 1.5. The
  // lower bound of 1 avoids a division by zero while no resolution is set.
  drawables_.push_back({static_cast<double>(tick) / std::max(resolution_, 1u), std::move(element)});
  // An existing entry for the tick is reused. The pointer comes from the list because `element`
  // has already been moved from.
  byTicks_.try_emplace(tick, tick).first->second.addDrawable(drawables_.back().element.get());
}

void Staff::remove(const Drawable* element) {
  const auto found = std::find_if(drawables_.begin(), drawables_.end(), [&](const PositionedDrawable& entry) {
    return entry.element.get() == element;
  });
  if (found == drawables_.end()) return;
  // The tick is worked out again from the position. Before set-up there is no entry for it, and
  // only the list changes.
  if (ByTick* entry = getByTick(toTick(found->position, resolution_))) entry->erase(element);
  // Ownership moves before the list entry is erased, which would otherwise destroy the element.
  retired_.push_back(std::move(found->element));
  drawables_.erase(found);
}

std::vector<PositionedDrawable> Staff::takeDrawables(size_t first) {
  // A `first` beyond the end is cut back to the size, and the result is then empty.
  const auto from = drawables_.begin() + static_cast<std::ptrdiff_t>(std::min(first, drawables_.size()));
  std::vector<PositionedDrawable> taken(std::make_move_iterator(from),
                                        std::make_move_iterator(drawables_.end()));
  drawables_.erase(from, drawables_.end());
  return taken;
}

void Staff::retire(std::vector<const Drawable*> elements) {
  if (elements.empty()) return;
  // Sorted once so that each lookup below is a binary search. The order of unrelated pointers is
  // well defined with std::less, but not with a plain comparison.
  std::sort(elements.begin(), elements.end(), std::less<>());
  for (auto& [position, element] : drawables_) {
    if (std::binary_search(elements.begin(), elements.end(), element.get(), std::less<>())) {
      retired_.push_back(std::move(element));
    }
  }
  // Entries whose element was moved out are now null, which is how they are found here. byTicks_
  // is not touched, so the caller must have cleared the ticks already.
  std::erase_if(drawables_, [](const PositionedDrawable& entry) { return !entry.element; });
}

std::shared_ptr<Staff> Staff::clone() const {
  auto copy = std::make_shared<Staff>(nullptr);
  copy->id_ = id_;
  copy->active_ = active_;
  copy->resolution_ = resolution_;
  // Tells the copy's set-up that chords, voices and sections are already in their final form.
  copy->settled_ = settled_;
  copy->tuning_ = tuning_;
  copy->tuningSet_ = tuningSet_;
  copy->capo_ = capo_;
  copy->transposition_ = transposition_;
  copy->appliedShift_ = appliedShift_;
  copy->clefs_.setDefault(std::make_unique<KeyChange>(clefs_.getDefault()));
  copy->keySignatures_.setDefault(std::make_unique<KeySignatureChange>(keySignatures_.getDefault()));
  copy->drawables_.reserve(drawables_.size());
  for (const auto& [position, element] : drawables_) copy->addDrawable(element->clone(), position);
  // Runs last, as it needs the copies of all notes to exist.
  copySlides(drawables_, copy->drawables_);
  return copy;
}

const ByTick* Staff::getByTick(uint32_t tick) const {
  const auto found = byTicks_.find(tick);
  return found == byTicks_.end() ? nullptr : &found->second;
}

// The cast is sound because this overload is called on a staff that is not const; it keeps the
// search in one place.
ByTick* Staff::getByTick(uint32_t tick) { return const_cast<ByTick*>(std::as_const(*this).getByTick(tick)); }

std::vector<Drawable*> Staff::getBarForTick(uint32_t tick) const {
  std::vector<Drawable*> bars;
  if (const ByTick* entry = getByTick(tick)) entry->forEach<Bar>([&](Bar& bar) { bars.push_back(&bar); });
  return bars;
}

void Staff::usePercussionClef() {
  clefs_.setDefault(std::make_unique<KeyChange>("percussion"));
  for (const auto& [position, element] : drawables_) {
    if (KeyChange* clef = element->as<KeyChange>()) clef->setKey(ClefTypes::Percussion);
  }
}

void Staff::setStaffBar() {
  clearStaffBar();
  StaffBar bar(*this, 0);
  for (const auto& [tick, entry] : byTicks_) {
    bar.addTick(tick);
    if (!entry.isEndMeasure()) continue;
    // Read before the move below, after which `bar` should no longer be relied on.
    const uint32_t nextNumber = bar.number + 1;
    // A measure whose lastTick is still 0 is left out, yet the next number moves on all the same.
    if (bar.lastTick != 0) staffBars_.push_back(std::move(bar));
    bar = StaffBar(*this, nextNumber);
    // The closing tick belongs to both measures, as the end of one and the start of the next.
    bar.addTick(tick);
  }
  // The open measure is kept even when it is empty, so the list has at least one entry afterwards.
  staffBars_.push_back(std::move(bar));
}

StaffBar* Staff::getStaffBar(uint32_t tick) {
  // The measures are in ascending order, as the search requires. With measures 0 to 960 and 960 to
  // 1920, tick 960 skips the first and finds the second.
  const auto found = std::partition_point(staffBars_.begin(), staffBars_.end(),
                                          [&](const StaffBar& bar) { return bar.lastTick <= tick; });
  return found != staffBars_.end() && found->firstTick <= tick ? &*found : nullptr;
}

void Staff::prepareLyrics() {
  // The scan runs once per staff; lyrics added after the first call do not change the answer.
  if (std::exchange(lyricsPrepared_, true)) return;
  hasLyrics_ = std::any_of(drawables_.begin(), drawables_.end(), [](const PositionedDrawable& entry) {
    return entry.element->whoAmI() == ElementKind::Lyrics;
  });
}

size_t Staff::countSymbols() const {
  size_t count = 0;
  for (const PositionedDrawable& entry : drawables_) count += symbolsOf(*entry.element);
  return count;
}

}  // namespace marlo
