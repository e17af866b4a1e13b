/*
 * Writes songs straight into the score model and turns finished songs into text that tests can
 * compare. A StaffBuilder keeps a position, a voice and the chord written last; each beat goes in
 * at the position and moves it on by its own length. SongBuilder owns the song and must build it
 * before its events are read.
 */
#include "tests/support/songs/song_builder.h"

#include <cmath>

#include "core/base/text.h"
#include "core/elements/rest.h"

namespace test {
namespace {

using namespace marlo;

std::unique_ptr<Chord> makeChord(const std::vector<int>& midis, Value value) {
  auto chord = std::make_unique<Chord>(value.duration);
  for (const int midi : midis) chord->addNote(std::make_unique<Note>(chord.get())).loadFromMidi(midi);
  return chord;
}

// Rounds to hundredths, so 333.3333 becomes 333.33 and tiny floating-point differences don't make
// two lines differ.
std::string milliseconds(double time) { return floatingText(std::round(time * 100) / 100); }

std::string describe(const PlayerEvent& event) {
  const auto pitch = [&](int semitones) { return std::to_string(event.note->getValue() + semitones); };
  if (const auto* on = event.as<PlayerNoteOn>()) {
    return "on " + pitch(on->transposition) + " v" + std::to_string(on->velocity) + " " +
           milliseconds(on->duration) + "ms" + (on->pedal ? " pedal" : "");
  }
  if (const auto* off = event.as<PlayerNoteOff>()) {
    return "off " + pitch(off->transposition) + (off->sustained ? " held" : "");
  }
  if (const auto* bend = event.as<PlayerPitchBend>()) return "bend " + std::to_string(bend->value);
  if (const auto* measure = event.as<PlayerMeasure>()) return "bar " + std::to_string(measure->number);
  // Whatever is none of the four types above is taken for the release of the pedal, so a new event
  // type needs its own case before this line.
  return "pedal up";
}

}  // namespace

Value triplet(int base) {
  Value value(base);
  value.duration.setTimes({2, 3});
  return value;
}

StaffBuilder& StaffBuilder::addBeat(std::unique_ptr<Beat> beat) {
  beat->voice = voice_;
  // The length is read before the move, which leaves `beat` null. It counts in whole notes: a
  // quarter moves the position from 0 to 0.25.
  const double length = beat->getTicks();
  staff_->addDrawable(std::move(beat), position_);
  return at(position_ + length);
}

StaffBuilder& StaffBuilder::notes(const std::vector<int>& midis, Value value) {
  for (const int midi : midis) note(midi, value);
  return *this;
}

StaffBuilder& StaffBuilder::chord(const std::vector<int>& midis, Value value) {
  auto chord = makeChord(midis, value);
  // The staff takes ownership in the next step, so the plain pointer is kept first. It is null
  // until a chord is written, and tie, mark, grace, lastChord and lastNote all need it. A rest
  // leaves it alone, so a tie after a rest still belongs to the chord before.
  lastChord_ = chord.get();
  return addBeat(std::move(chord));
}

StaffBuilder& StaffBuilder::rest(Value value) {
  return addBeat(std::make_unique<Rest>(value.duration, true));
}

StaffBuilder& StaffBuilder::dynamic(std::string_view name) {
  return add<Direction>(DirectionType::Dynamic, true, name);
}

StaffBuilder& StaffBuilder::at(double position) {
  position_ = position;
  return *this;
}

StaffBuilder& StaffBuilder::voice(unsigned number) {
  voice_ = number;
  return *this;
}

StaffBuilder& StaffBuilder::tie() {
  lastChord_->tieTo(nullptr);
  return *this;
}

StaffBuilder& StaffBuilder::mark(DirectionType type, std::string_view name, bool flag) {
  lastChord_->addDrawable(std::make_unique<Direction>(type, flag, name));
  return *this;
}

StaffBuilder& StaffBuilder::grace(int midi, Value value) {
  auto chord = makeChord({midi}, value);
  chord->grace = true;
  // The grace chord hangs on the last chord and bypasses addBeat, so it neither moves the position
  // nor becomes the last chord.
  lastChord_->addDrawable(std::move(chord));
  return *this;
}

StaffBuilder SongBuilder::part(int program) {
  // staff() adds to the last part, so the new score has to be in the list before it is called.
  song_->parts.push_back(std::make_shared<Score>());
  const StaffBuilder first = staff();
  song_->parts.back()->setProgram(program);
  return first;
}

StaffBuilder SongBuilder::staff() { return StaffBuilder(*song_->parts.back()->addStaff()); }

std::shared_ptr<Scores> SongBuilder::build(bool endMeasures, bool splitVoices) {
  // The builder goes on sharing this song, so whatever is written later lands in the one already
  // handed out.
  song_->init(endMeasures, splitVoices);
  return song_;
}

std::vector<std::string> eventLines(const Scores& song) {
  std::vector<std::string> lines;
  for (const auto& [time, event] : song.getEvents()) {
    const std::string track = event->track == 0 ? "" : " @" + std::to_string(event->track);
    lines.push_back(milliseconds(time) + " " + describe(*event) + track);
  }
  return lines;
}

std::string textOf(const Scores& song) {
  std::string text;
  for (const auto& part : song.parts) text += part->lily(false, true);
  return text;
}

}  // namespace test
