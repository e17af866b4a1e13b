/*
 * Keeps a note's spelling, string, fret and links to other notes, and writes the note as LilyPond
 * text. Pitch is stored as step, octave and accidentals; the MIDI number is worked out from them
 * on demand, and the loaders split a number back into them. Ties, slides and slurs are plain
 * pointers between notes, so a linked note must stay alive as long as the link is followed.
 */
#include "core/elements/note.h"

#include <algorithm>
#include <array>

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/elements/chord.h"
#include "core/elements/lily_names.h"
#include "core/elements/pitches.h"

namespace marlo {
namespace {

constexpr std::array<uint8_t, 12> kStepWithSharps = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr std::array<uint8_t, 12> kStepWithFlats = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
constexpr int kHighestFret = 20;

/// The numbers that keep their meaning in 8 bits: from -128 on, a negative one becomes 128 or more, which
/// no MIDI note has.
constexpr int kLowestSpelled = -128;
constexpr int kHighestSpelled = 255;

// 61 is 12 x 5 + 1: with sharps it becomes step 0, octave 5, accidental 1; with flats step 1 and
// accidental 1 - 2 = -1.
void spell(Note& note, int midi, const std::array<uint8_t, 12>& steps) {
  // Kept to 8 bits like getValue. Further out, wrapping could give a note that plays, so the number stops
  // at the edge of what the bits hold.
  const auto value = static_cast<uint8_t>(std::clamp(midi, kLowestSpelled, kHighestSpelled));
  const uint8_t step = steps[value % 12u];
  note.setValue(step);
  note.setAccidentals(value % 12 - kSemitoneOfStep[step]);
  note.setOctave(value / 12);
}

std::string joined(const BendPoints& points, float BendPoint::*number) {
  std::string text;
  for (const BendPoint& point : points) text += (text.empty() ? "" : "-") + to_string(point.*number);
  return text;
}

std::string bendText(const BendPoints& points) {
  if (points.empty()) return {};
  return "\\bendAfter #" + joined(points, &BendPoint::amount) + "#" + joined(points, &BendPoint::time) + " ";
}

const char* slideText(SlideType type) {
  switch (type) {
    case SlideType::ToNext:
      return "\\slide #1 ";
    case SlideType::Into:
      return "\\slide #4 ";
    case SlideType::OutOf:
      return "\\slide #5 ";
    default:
      return "";
  }
}

}  // namespace

uint8_t Note::getValue() const { return static_cast<uint8_t>(getFullValue()); }

int Note::getFullValue() const {
  // setValue takes any number, so a step outside the scale counts as c here instead of reading
  // past the table.
  const int semitone = written_.step < kSemitoneOfStep.size() ? kSemitoneOfStep[written_.step] : 0;
  return semitone + written_.accidentals + 12 * written_.octave;
}

void Note::setPitch(unsigned pitch) {
  // 35 gives step 0 in octave 5; the accidentals stay as they were.
  setValue(pitch % 7);
  setOctave(static_cast<int>(pitch / 7));
}

void Note::loadFromMidi(int midi) { spell(*this, midi, kStepWithSharps); }

void Note::loadFromMidiBemol(int midi) { spell(*this, midi, kStepWithFlats); }

void Note::setString(const std::vector<int>& tuning, int capo) {
  // Frets count from the capo: value 67 with capo 2 on an open 64 is fret 1.
  const int64_t pitch = int64_t{getValue()} - capo;
  auto string = tuning.end();
  // A string number beyond the tuning stays at the end and starts no search, so string and fret
  // both become 0.
  if (written_.string != 0 && written_.string <= tuning.size()) string = tuning.begin() + getString();

  const bool outOfReach = string != tuning.end() && (pitch < *string || pitch - *string > kHighestFret);
  if (written_.string == 0 || outOfReach) {
    // The first open string not above the pitch wins, so the order of the tuning decides.
    string = std::find_if(tuning.begin(), tuning.end(), [&](int open) { return open <= pitch; });
  }
  const bool found = string != tuning.end();
  written_.string = found ? static_cast<uint8_t>(string - tuning.begin() + 1) : 0;
  written_.fret = found ? static_cast<uint8_t>(pitch - *string) : 0;
}

void Note::tieTo(Note* next) {
  written_.tiedOn = true;
  // Without a next note only the mark is set. A note tied to itself would make getTotalDuration
  // loop for ever.
  if (!next || next == this) return;
  tie_.next = next;
  next->tie_.previous = this;
}

void Note::untie() {
  written_.tiedOn = false;
  tie_.next = nullptr;
}

double Note::getTotalDuration(unsigned resolution) const {
  double ticks = 0;
  // Each note of the chain must have a chord, since its length comes from there.
  for (const Note* note = this; note; note = note->tie_.next) {
    ticks += note->chord_->getDuration().getTicksDuration(resolution);
  }
  return ticks;
}

void Note::slideFrom(Note* previous) {
  // Null clears this note's back link and changes no other note.
  slide_.previous = previous;
  if (!previous) return;
  previous->slide_.next = this;
  previous->slide(SlideType::ToNext);
}

void Note::slurTabFrom(Note* previous) {
  tabSlur_.previous = previous;
  if (previous) previous->tabSlur_.next = this;
}

std::string Note::lily(bool plain, bool /*tab*/) const {
  std::string text;
  if (!plain) text += bendText(written_.bendPoints) + slideText(written_.slide);
  if (written_.dead) text += "\\deadNote ";
  if (!plain && written_.harmonic) text += "\\harmonic ";
  if (written_.palmMute) text += "\\palmMute ";

  // A transposition is taken off the MIDI number, which loses the spelling: 60 with transposition
  // 2 is 58 and comes out as ais, never as a flat.
  const int transposition = chord_ ? chord_->transposition : 0;
  text += transposition != 0
              ? midi_to_lily(static_cast<uint8_t>(getValue() - transposition))
              : midi_to_lily(written_.step, written_.octave - kUnmarkedOctave, written_.accidentals);

  if (!plain && written_.letRing) text += "\\laissezVibrer ";
  // Finger, string and tie follow the pitch, since LilyPond attaches them to the note before.
  if (written_.finger != kNoFinger) text += "-" + to_string(written_.finger);
  if (!plain && written_.string != 0) text += "\\" + to_string(written_.string);
  if (written_.tiedOn) text += "~";
  return text;
}

}  // namespace marlo
