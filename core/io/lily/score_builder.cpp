/*
 * Places elements on the current staff at the current position; a beat then moves the position on
 * by its ticks, while other elements take no time. Scores, staves and voices nest: opening one
 * puts the outer one on a stack, closing takes it back, and a missing one is opened on demand.
 * Each staff has a pool of voices, which simultaneous branches and written-out repeats draw on.
 * While skip is set nothing is added or opened, and finish() belongs after the last spacer.
 */
#include "core/io/lily/score_builder.h"

#include <algorithm>
#include <optional>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/elements/rest.h"

namespace marlo {
namespace {

constexpr uint32_t kDefaultResolution = 4;
constexpr size_t kTextBytesPerElement = 64;

/// The top of the stack, taken off; zero when the stack is empty.
template <typename T>
T pop(std::vector<T>& stack) {
  if (stack.empty()) return T{};
  const T top = stack.back();
  stack.pop_back();
  return top;
}

bool isSpacer(const Drawable& element) {
  const Rest* rest = element.as<Rest>();
  return rest && !rest->isVisible();
}

void requireElement(const std::unique_ptr<Drawable>& element) {
  if (!element) raise_exception("Try to add null drawable");
}

}  // namespace

ScoreBuilder::ScoreBuilder(uint32_t resolution, ReadingBudget& budget)
    : budget_(budget), scores_(std::make_shared<Scores>(resolution == 0 ? kDefaultResolution : resolution)) {}

void ScoreBuilder::create_score() {
  if (skip) return;
  budget_.stavesAndParts.spend(1);
  score_stack_.push_back(current_score_);
  current_score_ = scores_->parts.emplace_back(std::make_shared<Score>()).get();
}

void ScoreBuilder::create_staff() {
  if (skip) return;
  budget_.stavesAndParts.spend(1);
  mark_count = 0;
  arpeggio_direction = ARPEGGIO_MODE::Plain;
  staff_stack_.push_back(current_staff_);
  // The staff is switched first, because create_voice opens another staff when none is current.
  switch_staff(part()->addStaff("").get());
  create_voice();
}

// Answers true when it had to open a staff, which brings its own voice; end_branch takes this
// answer in order to end the staff as well.
bool ScoreBuilder::create_voice(bool branch) {
  if (skip) return false;
  if (!current_staff_) {
    create_staff();
    return true;
  }
  voice_stack_.push_back(current_voice_);
  VoicePool& voices = voice_pools_[current_staff_];
  std::optional<unsigned> free;
  if (branch && !simultaneous_.empty()) {
    // The number of branches already ended is the place of this one. A second branch looks up the
    // second branch of the last simultaneous music at the same depth, and resumes its voice only
    // within the same staff's pool.
    const size_t index = simultaneous_.back().branches.size();
    const auto before = last_branches_.find(simultaneous_.size());
    if (before != last_branches_.end() && index < before->second.size() &&
        before->second[index].first == &voices)
      free = voices.resume(before->second[index].second, position);
  }
  if (!free) free = voices.reuse(position);
  if (free) {
    take_voice(voices, *free);
  } else {
    take_new_voice(voices);
  }
  return false;
}

void ScoreBuilder::take_new_voice(VoicePool& voices) {
  voices.add(voice_count_ + 1);
  take_voice(voices, ++voice_count_);
}

void ScoreBuilder::take_voice(VoicePool& voices, unsigned number) {
  current_voice_ = number;
  // Copies of a repeated passage keep its voice numbers, so a voice taken within it is kept until
  // the outermost repeat ends.
  if (repeated_depth_ > 0 && voices.keep(number)) repeated_voices_.emplace_back(&voices, number);
}

void ScoreBuilder::init_voice() {
  if (!in_voice() || !current_staff_) create_voice();
}

void ScoreBuilder::end_voice() {
  if (skip) return;
  if (in_voice() && current_staff_) {
    VoicePool& voices = voice_pools_[current_staff_];
    // A voice that took no beat may serve the next branch at once.
    if (voices.close(current_voice_) && !simultaneous_.empty()) {
      simultaneous_.back().closed.emplace_back(&voices, current_voice_);
    } else {
      voices.release(current_voice_);
    }
  }
  current_voice_ = pop(voice_stack_);
  // After the outermost voice the next one starts at the beginning.
  if (!in_voice()) position = 0;
}

void ScoreBuilder::end_branch(bool opened_staff) {
  if (skip) return;
  if (!simultaneous_.empty()) {
    // Recorded before the voice is ended, which changes current_voice_. A null pool matches no
    // staff, so the voice of a staff opened for the branch is not resumed.
    VoicePool* voices = opened_staff || !current_staff_ ? nullptr : &voice_pools_[current_staff_];
    simultaneous_.back().branches.emplace_back(voices, current_voice_);
  }
  opened_staff ? end_staff() : end_voice();
}

void ScoreBuilder::begin_simultaneous() { simultaneous_.emplace_back(); }

void ScoreBuilder::end_simultaneous() {
  if (simultaneous_.empty()) return;
  for (const auto& [voices, number] : simultaneous_.back().closed) voices->release(number);
  if (!skip) last_branches_[simultaneous_.size()] = std::move(simultaneous_.back().branches);
  simultaneous_.pop_back();
}

void ScoreBuilder::begin_repeated() { ++repeated_depth_; }

void ScoreBuilder::end_repeated() {
  if (repeated_depth_ == 0 || --repeated_depth_ > 0) return;
  for (const auto& [voices, number] : repeated_voices_) voices->letGo(number);
  repeated_voices_.clear();
}

void ScoreBuilder::end_staff() {
  if (skip) return;
  end_voice();
  switch_staff(pop(staff_stack_));
}

void ScoreBuilder::end_score() {
  if (skip) return;
  end_staff();
  current_score_ = pop(score_stack_);
}

void ScoreBuilder::switch_staff(Staff* staff) {
  // Slides do not cross from one staff to another, so what waits for them is forgotten here.
  if (current_staff_) {
    last_chord_ = nullptr;
    pending_slides_.clear();
  }
  current_staff_ = staff;
}

Score* ScoreBuilder::part() {
  if (!current_score_) create_score();
  return current_score_;
}

Staff* ScoreBuilder::staff() {
  if (skip) return nullptr;
  init_voice();
  return current_staff_;
}

void ScoreBuilder::addDrawable(std::unique_ptr<Drawable> element) {
  if (skip) return;
  requireElement(element);
  Beat* beat = element->as<Beat>();
  if (!beat) return addDrawableAt(std::move(element), position);

  init_voice();
  if (!isSpacer(*beat)) {
    budget_.elements.spend(1);
    // A voice taken again does not suit music that a tie left open before would reach into.
    VoicePool& voices = voice_pools_[current_staff_];
    if (!voices.admits(current_voice_, position, beat->as<Chord>())) take_new_voice(voices);
  }
  beat->voice = current_voice_;
  beat->cadenza = cadenza;
  // Spacers do not reach the staff, so the resolution that they need is gathered for the part and
  // set by finish().
  if (isSpacer(*beat)) {
    uint32_t& spacing = spacing_.try_emplace(part(), 1).first->second;
    spacing = merge_resolution(spacing, beat->getMinResolution());
  }
  placeBeat(std::move(element), *current_staff_, position);
  position += beat->getTicks();
}

void ScoreBuilder::finish() {
  for (const auto& [part, spacing] : spacing_) part->setResolution(spacing);
}

void ScoreBuilder::placeBeat(std::unique_ptr<Drawable> element, Staff& staff, double where) {
  // A spacer counts as the last beat too, so marks after it have a beat to go to; spacer_ owns it
  // until the next one replaces it.
  last_beat_ = element->as<Beat>();
  last_beat_position_ = where;
  if (isSpacer(*element)) {
    spacer_ = std::move(element);
    return;
  }
  if (const auto voices = voice_pools_.find(&staff); voices != voice_pools_.end()) {
    voices->second.sound(last_beat_->voice, where + last_beat_->getTicks(), last_beat_->as<Chord>());
  }
  staff.addDrawable(std::move(element), where);
  // What waits for the next beat is paid for after this point, and begin_passage counts from here
  // to include it in the price of a copy.
  spent_at_last_beat_ = budget_.elements.spent();
  for (auto& pending : pending_drawables_) last_beat_->addDrawable(std::move(pending));
  pending_drawables_.clear();
  for (const auto& [from, to] : pending_slides_) to->slideFrom(from);
  pending_slides_.clear();
}

void ScoreBuilder::addDrawableNextBeat(std::unique_ptr<Drawable> element) {
  if (skip) return;
  requireElement(element);
  budget_.elements.spend(1);
  // A waiting grace chord becomes the last beat, so marks written after it go to it and not to the
  // beat before.
  if (Beat* beat = element->as<Beat>()) last_beat_ = beat;
  pending_drawables_.push_back(std::move(element));
}

void ScoreBuilder::addDrawablePreviousBeat(std::unique_ptr<Drawable> element) {
  // Inside a chord its own beat is not yet placed, so the mark waits for it.
  if (in_chord) return addDrawableNextBeat(std::move(element));
  if (skip) return;
  requireElement(element);
  budget_.elements.spend(1);
  if (last_beat_) last_beat_->addDrawable(std::move(element));
}

void ScoreBuilder::addDrawablePreviousByTick(std::unique_ptr<Drawable> element) {
  addDrawableAt(std::move(element), last_beat_position_);
}

void ScoreBuilder::addDrawableAt(std::unique_ptr<Drawable> element, double where) {
  if (skip) return;
  requireElement(element);
  budget_.elements.spend(1);
  staff()->addDrawable(std::move(element), where);
}

void ScoreBuilder::addChord(std::unique_ptr<Chord> chord, bool slides) {
  if (skip) return;
  // The previous chord is read before it is replaced below; both pointers stay valid when the
  // chord is moved, since only its owner changes.
  if (slides && last_chord_) pending_slides_.emplace_back(last_chord_, chord.get());
  last_chord_ = chord.get();
  if (chord->grace) {
    addDrawableNextBeat(std::move(chord));
  } else {
    addDrawable(std::move(chord));
  }
}

void ScoreBuilder::countText(std::string_view text) {
  // Whole steps of 64 bytes: 130 bytes cost 2 and 63 cost nothing.
  if (!skip) budget_.elements.spend(text.size() / kTextBytesPerElement);
}

// Must not be called while skipping, because staff() is then null.
ScoreBuilder::Passage ScoreBuilder::begin_passage() {
  Staff* open = staff();
  // What waits for the next beat will belong to the passage, and so be copied with it.
  const size_t spent = pending_drawables_.empty() ? budget_.elements.spent() : spent_at_last_beat_;
  return {open, open->getDrawables().size(), position, spent};
}

void ScoreBuilder::unfold(const Passage& passage, int count) {
  if (count <= 1) return;
  const size_t end = passage.staff->getDrawables().size();
  const double length = std::max(0.0, position - passage.position);
  // A passage from 8 to 12 played 3 times has length 4: the position moves to 20, and an element
  // at 9 is copied to 13 and 17.
  position += length * (count - 1);
  if (end == passage.firstElement) return;

  // Paid before copying, so the budget meets a large count before memory is taken: 5 elements
  // played 3 times cost 10 more.
  budget_.elements.spend(uint64_t{budget_.elements.spent() - passage.elementsSpent} * (count - 1));
  // Each copy keeps its voice and its distance from the start, so spacers and parallel voices survive.
  for (int pass = 1; pass < count; ++pass) {
    for (size_t index = passage.firstElement; index < end; ++index) {
      // Fetched anew each round, since adding a copy can move the list; the end is fixed
      // beforehand, so copies are not copied again.
      const PositionedDrawable& original = passage.staff->getDrawables()[index];
      const double where = original.position + pass * length;
      std::unique_ptr<Drawable> copy = original.element->clone();
      if (copy->isBeat()) {
        placeBeat(std::move(copy), *passage.staff, where);
      } else {
        passage.staff->addDrawable(std::move(copy), where);
      }
    }
  }
}

ScoreBuilder::Held ScoreBuilder::hold(const Passage& passage) {
  Held held;
  held.staff = passage.staff;
  for (PositionedDrawable& taken : passage.staff->takeDrawables(passage.firstElement)) {
    // The bare pointer lets later passes clone the element after its owner has gone to the staff.
    held.elements.emplace_back(taken.position - passage.position, taken.element.get());
    held.unplaced.push_back(std::move(taken.element));
  }
  held.length = std::max(0.0, position - passage.position);
  held.elementsSpent = budget_.elements.spent() - passage.elementsSpent;
  position = passage.position;
  return held;
}

void ScoreBuilder::place(Held& held) {
  if (held.placed && !held.elements.empty()) budget_.elements.spend(held.elementsSpent);
  for (size_t index = 0; index < held.elements.size(); ++index) {
    const auto& [offset, original] = held.elements[index];
    // The first time the elements themselves go, so that what points at them still finds them.
    std::unique_ptr<Drawable> element = held.placed ? original->clone() : std::move(held.unplaced[index]);
    if (element->isBeat()) {
      placeBeat(std::move(element), *held.staff, position + offset);
    } else {
      held.staff->addDrawable(std::move(element), position + offset);
    }
  }
  held.unplaced.clear();
  held.placed = true;
  // Moves on even without elements; a body of length 4 first placed at 8 comes next at 12 if no
  // ending stands between.
  position += held.length;
}

}  // namespace marlo
