// Tuning, capo and transposition of a staff, and the strings and frets that follow from them.

#include <algorithm>

#include "core/base/numbers.h"
#include "core/elements/chord.h"
#include "core/elements/key_signature_change.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

/// Follows one voice, to join the chords under a slur by hammer-ons and pull-offs.
class TabSlurs {
 public:
  // Beats have to come in tick order. With a slur from A over B to C, A is joined to B and B to C,
  // and the slur is over after C. A rest under the slur keeps it open, but the chord after the
  // rest is joined to nothing.
  void pass(Beat& beat, uint32_t tick) {
    if (previous_ && previousTick_ == tick) return;  // A voice has one beat a tick: its first.
    Chord* chord = beat.as<Chord>();
    Chord* before = inSlur_ ? previous_->as<Chord>() : nullptr;
    if (chord && before) chord->slurTabFrom(before);
    // A beat that ends one slur and begins another stays inside a slur.
    inSlur_ = beat.getSlurTo() || (inSlur_ && !beat.getSlurFrom());
    previous_ = &beat;
    previousTick_ = tick;
  }

 private:
  Beat* previous_ = nullptr;
  uint32_t previousTick_ = 0;
  bool inSlur_ = false;
};

// The notes move by the difference `semitones`, while the chord records `total`, the whole shift
// from the written pitch.
void moveChord(Chord& chord, int semitones, int8_t total, bool sharps) {
  chord.transposition = total;
  for (const auto& note : chord.getNotes()) {
    // Wraps in 8 bits like the shift, so that moving the notes there and back gives the same notes.
    const auto value = static_cast<uint8_t>(note->getValue() + semitones);
    sharps ? note->loadFromMidi(value) : note->loadFromMidiBemol(value);
    note->setString(0);
  }
  // Grace chords hang from their chord rather than from the tick, so they are reached from here.
  for (const auto& attached : chord.getDrawables()) {
    if (Chord* grace = attached->as<Chord>()) moveChord(*grace, semitones, total, sharps);
  }
}

}  // namespace

// Does not touch tabs that are already prepared; the caller has to invalidate and prepare them
// again, as monophonicy does.
void Staff::setTuning(std::vector<int> tuning) {
  tuning_ = std::move(tuning);
  tuningSet_ = true;
}

// Does nothing until invalidateTabs has been called since the last run. Strings are set before the
// beat is passed on, so both chords of a slur have theirs when they are joined.
void Staff::prepareTabs() {
  if (std::exchange(tabsPrepared_, true)) return;
  voices_.insert(0);
  std::map<uint32_t, TabSlurs> slursOfVoice;
  for (const auto& [tick, entry] : byTicks_) {
    entry.forEach<Beat>([&, now = tick](Beat& beat) {
      if (const Chord* chord = beat.as<Chord>()) {
        for (const auto& note : chord->getNotes()) {
          note->clearSlurTab();
          note->setString(tuning_, capo_);
        }
      }
      slursOfVoice[beat.voice].pass(beat, now);
    });
  }
}

// A negative capo or an empty tuning means no change. Strings are only reset here; prepareTabs has
// to follow to choose new ones.
void Staff::changeTuningCapo(const std::vector<int>& tuning, int capo) {
  const bool newCapo = capo >= 0 && capo != capo_;
  const bool newTuning = !tuning.empty() && tuning != tuning_;
  if (!newCapo && !newTuning) return;
  if (newCapo) capo_ = capo;
  if (newTuning) tuning_ = tuning;
  invalidateTabs();
  for (const auto& [position, element] : drawables_) {
    if (const Chord* chord = element->as<Chord>()) {
      for (const auto& note : chord->getNotes()) note->setString(0);
    }
  }
}

// The shift is counted from the written pitch, not from the last call. With capo 2 and no
// transposition, a shift of 3 moves a fresh staff by 5, and a later shift of 0 moves it by -3,
// leaving the capo's 2.
void Staff::tunePitch(int shift) {
  const int64_t target = int64_t{capo_} + transposition_ + shift;
  if (target == appliedShift_) return;
  const int64_t delta = target - std::exchange(appliedShift_, target);
  invalidateTabs();

  const KeySignatureChange* previous = nullptr;
  // Keys move before the notes, because the moved key decides whether a note is spelled with
  // sharps or flats.
  for (const auto& [tick, key] : keySignatures_.changes()) {
    key->tunePitch(static_cast<int>(delta % 12));
    key->set(previous);
    if (key != &keySignatures_.getDefault()) previous = key;
  }
  const int semitones = static_cast<int>(delta % 256);  // MIDI numbers are kept in 8 bits.
  for (const auto& [tick, entry] : byTicks_) {
    const bool sharps = keySignatures_.at(tick)->usesSharps();
    entry.forEach<Chord>(
        [&](Chord& chord) { moveChord(chord, semitones, static_cast<int8_t>(target), sharps); });
  }
}

// Names the strings from the last to the first, so 64 59 55 50 45 40 reads E A D G B E. A sharp
// gets the letter of the natural below it.
std::string Staff::getTuningCapoString() const {
  if (tuning_.empty()) return {};
  std::string text = "Tuning :";
  for (auto string = tuning_.rbegin(); string != tuning_.rend(); ++string) {
    text += ' ';
    text += "CCDDEFFGGAAB"[mod(*string, 12)];
  }
  if (capo_ != 0) text += " (capo " + std::to_string(capo_) + ")";
  return text;
}

FirstTickOfPitch Staff::getAllNotes() const {
  FirstTickOfPitch notes;
  // Unsigned sums wrap, so a negative shift still comes out right: 60 with a shift of -2 gives 58.
  const uint32_t shift = static_cast<uint32_t>(transposition_) + static_cast<uint32_t>(capo_);
  for (const auto& [position, element] : drawables_) {
    const Chord* chord = element->as<Chord>();
    if (!chord) continue;
    const uint32_t tick = toTick(position, resolution_);
    for (const auto& note : chord->getNotes()) {
      uint32_t& first = notes.try_emplace(note->getValue() + shift, tick).first->second;
      // The elements are not in tick order across voices, so a later one may sound earlier.
      first = std::min(first, tick);
    }
  }
  return notes;
}

}  // namespace marlo
