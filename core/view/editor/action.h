#pragma once

#include <cstdint>
#include <memory>

namespace marlo {

class Beat;
class Chord;
class Drawable;
class Note;
class SelectableNote;
class SelectableObject;
class Staff;

/// One change to one voice of a staff. It points at nothing, so it can be applied to any copy of the song.
/// When what it should change is not there, it logs a warning and changes nothing.
class Action {
 public:
  Action(uint32_t atTick, uint32_t ticksPerWhole, uint8_t ofStaff, uint32_t ofVoice)
      : tick(atTick), resolution(ticksPerWhole), staffId(ofStaff), voice(ofVoice) {}
  /// The target must not be stale.
  explicit Action(const SelectableObject& target);
  virtual ~Action() = default;

  /// The staff is set up before, and fit only to be copied afterwards.
  virtual void apply(Staff& staff);

  /// The action's tick at the staff's resolution.
  uint32_t tickOn(const Staff& staff) const;
  /// The last chord or rest of the voice at the tick, or null.
  Beat* getCurrentBeat(Staff& staff) const;
  Chord* getCurrentChord(Staff& staff) const;

  const uint32_t tick;
  const uint32_t resolution;
  const uint8_t staffId;
  const uint32_t voice;

 protected:
  void addDrawable(Staff& staff, std::unique_ptr<Drawable> element) const;
  static void removeDrawable(Staff& staff, const Drawable* element);
  /// Adds a note to the current chord; without one, to a new chord that replaces the voice's rest.
  Note& addNote(Staff& staff, uint16_t base) const;
  /// The note of the current chord, counted from the highest, about to get another pitch and so another
  /// string. Null, with a warning, when there is none.
  Note* noteToRetune(Staff& staff, uint32_t index) const;
};

class ActionChangeDuration final : public Action {
 public:
  ActionChangeDuration(const SelectableObject& target, uint16_t base, uint8_t dots)
      : Action(target), newBase_(base), newDots_(dots) {}
  void apply(Staff& staff) override;

 private:
  uint16_t newBase_;
  uint8_t newDots_;
};

class ActionChangeValueNote final : public Action {
 public:
  ActionChangeValueNote(const SelectableNote& target, int semitones);
  void apply(Staff& staff) override;

 private:
  uint32_t noteIndex_;
  int delta_;
};

class ActionChangeAccidentalNote final : public Action {
 public:
  ActionChangeAccidentalNote(const SelectableNote& target, int accidental);
  void apply(Staff& staff) override;

 private:
  uint32_t noteIndex_;
  int newAccidental_;
};

/// Leaves a rest of the same value.
class ActionRemoveChord final : public Action {
 public:
  using Action::Action;
  void apply(Staff& staff) override;
};

class ActionNewNote final : public Action {
 public:
  /// Steps run from 0 (c) to 6 (b); middle C is in octave 5.
  ActionNewNote(uint32_t atTick, uint32_t ticksPerWhole, uint8_t ofStaff, uint32_t ofVoice, int octave,
                int step, uint16_t base)
      : Action(atTick, ticksPerWhole, ofStaff, ofVoice), octave_(octave), step_(step), newBase_(base) {}
  void apply(Staff& staff) override;

 private:
  int octave_;
  int step_;
  uint16_t newBase_;
};

/// Replaces what the chord has on that string.
class ActionNewNoteTab final : public Action {
 public:
  /// String 0 is the highest; the fret counts from the capo.
  ActionNewNoteTab(uint32_t atTick, uint32_t ticksPerWhole, uint8_t ofStaff, uint32_t ofVoice, int string,
                   int fret, uint16_t base)
      : Action(atTick, ticksPerWhole, ofStaff, ofVoice), stringIndex_(string), fret_(fret), newBase_(base) {}
  void apply(Staff& staff) override;

 private:
  int stringIndex_;
  int fret_;
  uint16_t newBase_;
};

}  // namespace marlo
