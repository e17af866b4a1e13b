/*
 * Builds, copies and links chords, and writes them as LilyPond text. Ties, slides and tablature
 * slurs are made note by note from two chords, through tables indexed by MIDI number or string, or
 * by position in the list. The chord owns its notes, while links between notes and between beamed
 * chords are plain pointers. A beam group grows with beamFrom and is closed by initBeam on its
 * last chord.
 */
#include "core/elements/chord.h"

#include <algorithm>
#include <array>

#include "core/base/log.h"

namespace marlo {
namespace {

/// Notes by an 8-bit key, which keeps the linking of large chords linear.
using NoteTable = std::array<Note*, 256>;

bool anyNote(const Chord::Notes& notes, bool (Note::*hasMark)() const) {
  return std::any_of(notes.begin(), notes.end(), [&](const auto& note) { return (*note.*hasMark)(); });
}

// The sum is 64 bits wide, so it can't overflow the narrow number type, and the division drops the
// remainder: 60, 64 and 67 give 191 / 3 = 63. The early return avoids dividing by zero.
template <typename Number>
Number average(const Chord::Notes& notes, Number (Note::*number)() const) {
  if (notes.empty()) return 0;
  uint64_t sum = 0;
  for (const auto& note : notes) sum += (*note.*number)();
  return static_cast<Number>(sum / notes.size());
}

/// The note value that the strokes stand for: 8 for one stroke.
uint64_t tremoloValue(int strokes) { return uint64_t{1} << std::min(strokes + 2, 63); }

}  // namespace

// Each new note is built with the copy as its chord, so none points back to the original. Marks,
// transposition and stem direction are left to the caller: clone adds them, repeated doesn't.
std::unique_ptr<Chord> Chord::copyNotes() const {
  auto copy = std::make_unique<Chord>(getDuration());
  copy->grace = grace;
  copy->tremolo = tremolo;
  copy->notes_.reserve(notes_.size());
  for (const auto& note : notes_) copy->addNote(std::make_unique<Note>(copy.get(), *note));
  return copy;
}

std::unique_ptr<Drawable> Chord::clone() const {
  std::unique_ptr<Chord> copy = copyNotes();
  copy->copyMarksFrom(*this);
  copy->transposition = transposition;
  copy->setStemDirection(getStemDirection());
  return copy;
}

std::unique_ptr<Chord> Chord::repeated() const {
  std::unique_ptr<Chord> copy = copyNotes();
  for (const auto& note : copy->notes_) note->setBendPoints({});
  return copy;
}

// The answered reference stays valid when more notes are added, because the vector moves the
// owning pointers and not the notes.
Note& Chord::addNote(std::unique_ptr<Note> note) {
  note->setChord(this);
  return *notes_.emplace_back(std::move(note));
}

unsigned Chord::getPitch() const { return average(notes_, &Note::getPitch); }

uint8_t Chord::getValue() const { return average(notes_, &Note::getValue); }

void Chord::letRing() {
  for (const auto& note : notes_) note->setLetRing();
}

void Chord::slide(SlideType type) {
  for (const auto& note : notes_) note->slide(type);
}

bool Chord::isLetRing() const { return anyNote(notes_, &Note::hasLetRing); }

bool Chord::isPalmMute() const { return anyNote(notes_, &Note::hasPalmMute); }

bool Chord::isHarmonic() const { return anyNote(notes_, &Note::isHarmonic); }

void Chord::tieTo(Chord* next) {
  if (!next || next == this) {
    for (const auto& note : notes_) note->tieTo(nullptr);
    return;
  }
  // Where a pitch is doubled, all its notes are tied, and their links lead to the last on the other side.
  NoteTable sources{};
  NoteTable targets{};
  // Later notes overwrite earlier ones, so each table keeps the last note of a value. The values
  // are 8 bits wide and can't run past the 256 entries.
  for (const auto& note : notes_) sources[note->getValue()] = note.get();
  for (const auto& note : next->notes_) targets[note->getValue()] = note.get();
  // This pass reaches every note here that has a partner, and the next pass every such note in
  // `next`. If 60 occurs here once and in `next` as C and then D, the first pass ties to D only;
  // the second ties to C and then D, so both are reached and D is the last one linked.
  for (const auto& note : notes_) {
    if (Note* target = targets[note->getValue()]) note->tieTo(target);
  }
  for (const auto& note : next->notes_) {
    if (Note* source = sources[note->getValue()]) source->tieTo(note.get());
  }
}

void Chord::slideFrom(Chord* previous) {
  if (!previous) return;
  const Notes& sources = previous->notes_;
  // Equal counts are tested first, and notes are then paired by index, so both chords need their
  // notes in the same order. Three notes against one all link to the lone note; two against three
  // link nothing and log the warning.
  if (sources.size() == notes_.size()) {
    for (size_t i = 0; i < notes_.size(); ++i) notes_[i]->slideFrom(sources[i].get());
  } else if (notes_.size() == 1) {
    for (const auto& source : sources) notes_.front()->slideFrom(source.get());
  } else if (sources.size() == 1) {
    for (const auto& note : notes_) note->slideFrom(sources.front().get());
  } else {
    MARLO_WARNING("Warning: Slide, dont know how to link these two chords");
  }
}

void Chord::slurTabFrom(Chord* previous) {
  if (!previous) return;
  NoteTable firstOnString{};
  for (const auto& note : previous->notes_) {
    // A reference into the table, so the assignment below fills the entry. The test for null keeps
    // the first note where a string occurs twice.
    Note*& first = firstOnString[note->getStringNumber()];
    if (!first) first = note.get();
  }
  for (const auto& note : notes_) {
    if (Note* source = firstOnString[note->getStringNumber()]) note->slurTabFrom(source);
  }
}

std::string Chord::lily(bool plain, bool tab) const {
  std::string body = "<";
  for (const auto& note : notes_) body += note->lily(plain, tab) + " ";
  body += ">" + getDuration().lily(plain);
  // Three strokes give 1 << 5 and so ":32 ". The limit of 63 in tremoloValue keeps the shift
  // within 64 bits.
  if (tremolo != 0) body += ":" + std::to_string(tremoloValue(tremolo)) + " ";
  if (grace) body = "\\grace { " + body + "} ";
  // The attached grace chords come before the frame, so their text stands outside this chord's
  // tuplet and cadenza.
  return drawables_pre_lily(plain) + framedLily(body, plain);
}

void Chord::beamFrom(Chord* previous) {
  // A chord linked to itself would make a walk along the group endless, so it starts a new group
  // instead.
  if (previous == this) {
    MARLO_WARNING("Beam To Same Note");
    previous = nullptr;
  }
  beam.previous = previous;
  if (previous) previous->beamTo(this);
}

void Chord::initBeam(const Options& options) {
  if (!beam.previous) return;
  beam.init();
  beam.setStemsDirection(options);
}

void Chord::setStemDirection(const Options& options) {
  beam.setStemDirection(options);
  for (const auto& element : getDrawables()) {
    if (Chord* graceChord = element->as<Chord>()) graceChord->setStemDirection(options);
  }
}

void Chord::prepareTick() {
  // measureNotes and drawNotes find seconds by comparing neighbours, which works only in sorted
  // order. The stable sort leaves notes of equal pitch in their existing order.
  const auto higher = [](const auto& a, const auto& b) { return a->getPitch() > b->getPitch(); };
  if (!std::is_sorted(notes_.begin(), notes_.end(), higher))
    std::stable_sort(notes_.begin(), notes_.end(), higher);
  for (const auto& element : getDrawables()) {
    if (Chord* graceChord = element->as<Chord>()) graceChord->prepareTick();
  }
}

void Chord::setLineNumber(unsigned number) {
  Drawable::setLineNumber(number);
  for (const auto& note : notes_) note->setLineNumber(number);
  // A slide or a slur from a grace chord is drawn only when both ends know that they share a line.
  for (const auto& element : getDrawables()) element->setLineNumber(number);
}

}  // namespace marlo
