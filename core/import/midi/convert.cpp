/*
 * Turns the events of a MIDI file into notation. The parts and their staves are made first, from a
 * survey of the notes. Then each track is played on its own clock: a note waits in openNotes until
 * its end is known and becomes a chord of one note, while tempo, time and key changes go to every
 * staff. Setup follows, then rests in the gaps and the player's events. Positions are in whole
 * notes until the gaps are filled, which is done in ticks.
 */
#include "core/import/midi/convert.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/log_repeats.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/pitches.h"
#include "core/elements/rest.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "core/import/program_tuning.h"
#include "core/score/staff.h"

using marlo::Staff;
using Meta = TrackEvent::Meta;
using Type = TrackEvent::Type;

namespace {

constexpr uint8_t kDrumChannel = 9;
constexpr uint8_t kVolumeController = 7;
constexpr double kBassClefBelow = 55;
constexpr double kTwoStavesFromSpread = 10;
constexpr uint32_t kFastestMarkedTempo = 399;
constexpr uint8_t kLargestDenominatorPower = 7;

/// The time along one track.
class TrackClock {
 public:
  // The division counts ticks per quarter, so 480 gives 1920 per whole note.
  explicit TrackClock(uint16_t division) : ticksPerWhole_(4.0 * division) {}

  /// False for a delta so long that its event is to be passed over.
  bool advance(uint64_t delta) {
    const double wholeNotes = static_cast<double>(delta) / ticksPerWhole_;
    if (wholeNotes > kLongestDelta) return false;
    // Half a whole note at 500,000 microseconds per quarter adds one second. A longer wait than
    // the limit moves the position but does not count towards the running time.
    if (const double seconds = wholeNotes * 4 * tempo / 1e6; seconds < kLongestCountedSeconds)
      seconds_ += seconds;
    // The step that uses up the time leaves the position alone, so notes still open end at the
    // last position before it.
    if (!hasRunOut()) ticks_ += delta;
    return true;
  }

  bool hasRunOut() const { return seconds_ >= kLongestTrackSeconds; }
  double position() const { return static_cast<double>(ticks_) / ticksPerWhole_; }

  /// Microseconds per quarter note.
  uint32_t tempo = 500'000;

 private:
  static constexpr double kLongestDelta = 100'000;
  static constexpr double kLongestCountedSeconds = 300;
  static constexpr double kLongestTrackSeconds = 600;

  double ticksPerWhole_;
  uint64_t ticks_ = 0;
  double seconds_ = 0;
};

void setProgram(marlo::Score& part, uint8_t program) {
  part.setProgram(program);
  // A program with no tuning listed leaves the staves as they are.
  if (const std::vector<int>* tuning = marlo::tuningOfProgram(program)) {
    for (const auto& staff : part.getStaffs()) staff->setTuning(*tuning);
  }
}

void fillGapsWithRests(Staff& staff) {
  if (staff.getVoices().empty()) return;
  const uint32_t voice = *staff.getVoices().begin();
  const uint32_t resolution = staff.getResolution();

  uint64_t end = 0;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    if (end < tick) {
      // With a resolution of 1920, a gap of 720 ticks is 0.375 of a whole note, a dotted quarter.
      auto rest =
          std::make_unique<marlo::Rest>(closest_duration(static_cast<double>(tick - end) / resolution), true);
      rest->voice = voice;
      staff.addDrawablePostInit(std::move(rest), static_cast<uint32_t>(end));
    }
    double longest = 0;
    for (const marlo::Drawable* element : entry.getDrawables())
      longest = std::max(longest, element->getTicks());
    // The end never moves back, so a short note under a long one opens no gap.
    end = std::max<uint64_t>(end, tick + std::llround(longest * resolution));
  }
  staff.setExpandTicks();
}

}  // namespace

marlo::NoteDuration closest_duration(double length) {
  // A length is a difference of two positions, and may fall short of its true value by their rounding.
  const double tolerantLength = length + 1e-9;
  // Going from dotted to plain at each base tries the values from longest to shortest: 1.5, 1,
  // 0.75, 0.5, 0.375. A length of 0.4 stops at 0.375, a dotted quarter.
  for (uint16_t base = 1; base <= 64; base *= 2) {
    if (tolerantLength >= 1.5 / base) return {base, 1};
    if (tolerantLength >= 1.0 / base) return {base, 0};
  }
  return {4, 0};
}

bool Convert::Part::hears(const TrackEvent& event) const {
  // Without a channel of its own, the part compares the event's channel with itself and hears them
  // all.
  return event.kind == TrackEvent::Kind::Channel && event.channel == channel.value_or(event.channel);
}

Convert::Convert(const Midi& midi)
    : song(std::make_shared<marlo::Scores>(midi.division)), division_(midi.division) {
  const marlo::LogRepeats repeats;
  // All parts come first, since any track may change the tempo, time or key of every staff.
  std::vector<std::vector<Part>> partsOfTrack;
  for (const Track& track : midi.tracks) {
    std::vector<Part>& parts = partsOfTrack.emplace_back();
    const bool byChannel = midi.format == 0;
    // In the other formats the loop runs once, with no channel, and the track becomes one part at
    // most.
    const uint8_t lastChannel = byChannel ? track.highestChannel : 0;
    for (uint8_t channel = 0; channel <= lastChannel; ++channel) {
      if (auto part = makePart(track, byChannel ? std::optional(channel) : std::nullopt))
        parts.push_back(*part);
    }
  }
  // Each track has its entry, even an empty one, so the indices match. A track without notes is
  // still played for its tempo, time and key changes.
  for (size_t index = 0; index < midi.tracks.size(); ++index) play(midi.tracks[index], partsOfTrack[index]);
  song->init(true, false);
  midi_post_process();
}

std::optional<Convert::Part> Convert::makePart(const Track& track, std::optional<uint8_t> channel) {
  Part part;
  part.channel = channel;
  double count = 0;
  double sum = 0;
  double sumOfSquares = 0;
  bool onlyDrums = true;
  for (const TrackEvent& event : track.events) {
    if (!event.startsNote() || !part.hears(event)) continue;
    ++count;
    sum += event.data1;
    sumOfSquares += event.data1 * event.data1;
    onlyDrums = onlyDrums && event.channel == kDrumChannel;
  }
  if (count == 0) return std::nullopt;
  if (song->parts.size() >= marlo::limits::kMaxImportedTracks)
    raise_exception("The MIDI file has too many tracks");

  part.score = song->parts.emplace_back(std::make_shared<marlo::Score>());
  // Files made for two sets of drums have the second on the channel after the first.
  part.isPercussion = onlyDrums || channel == kDrumChannel + 1;
  // True when the standard deviation of the pitches is at least 10, multiplied out to avoid a
  // division and a root. Pitches 48 and 72 give 2 * 7488 - 120 * 120 = 576 against 400, so they
  // get two staves.
  const bool isWide = count * sumOfSquares - sum * sum >= std::pow(kTwoStavesFromSpread * count, 2);
  Staff& first = *part.score->addStaff();
  if (part.isPercussion) {
    add(first, std::make_unique<marlo::KeyChange>("percussion"), 0);
  } else if (isWide || sum / count < kBassClefBelow) {
    add(isWide ? *part.score->addStaff() : first, std::make_unique<marlo::KeyChange>("bass"), 0);
  }
  return part;
}

void Convert::play(const Track& track, std::vector<Part>& parts) {
  TrackClock clock(division_);
  for (const TrackEvent& event : track.events) {
    if (!clock.advance(event.delta)) continue;
    if (clock.hasRunOut()) break;
    // Set after advance, because the delta before this event still ran at the old tempo.
    if (event.is(Meta::Tempo) && event.tempo() != 0) clock.tempo = event.tempo();
    handle_meta_event(event, clock.position());
    for (Part& part : parts) {
      if (part.hears(event)) handle_midi_event(event, part, clock.position());
    }
  }
  for (Part& part : parts) {
    // Notes that never met their end are closed where the clock stopped.
    for (const auto& [key, note] : part.openNotes) addNote(part, key.second, note, clock.position());
    // Done after the events, so that no program change in the track can replace it.
    if (part.isPercussion) part.score->setProgram(marlo::kPercussionProgram);
  }
}

void Convert::handle_midi_event(const TrackEvent& event, Part& part, double position) {
  if (event.startsNote()) {
    handle_note_on(event, part, position);
  } else if (event.is(Type::NoteOn) || event.is(Type::NoteOff)) {
    handle_note_off(event, part, position);
  } else if (event.is(Type::Controller) && event.data1 == kVolumeController) {
    // Notes are written when they end, so a change also affects those sounding now.
    part.volume = event.data2;
  } else if (event.is(Type::ProgramChange)) {
    setProgram(*part.score, event.data1);
  }
}

void Convert::handle_note_on(const TrackEvent& event, Part& part, double position) {
  const auto [open, isNew] = part.openNotes.try_emplace({event.channel, event.data1});
  // A key struck again while open ends its earlier note here, and the new note takes over the
  // entry.
  if (!isNew) addNote(part, event.data1, open->second, position);
  open->second = {event.data2, position, !isNew};
}

void Convert::handle_note_off(const TrackEvent& event, Part& part, double position) {
  const auto open = part.openNotes.find({event.channel, event.data1});
  if (open == part.openNotes.end()) return;
  // Within one tick, a file may put the end of a note after the start of the next on the same key.
  if (std::exchange(open->second.struckAgain, false) && open->second.position == position) return;
  addNote(part, event.data1, open->second, position);
  part.openNotes.erase(open);
}

void Convert::handle_meta_event(const TrackEvent& event, double position) {
  const auto signedByte = [&](size_t index) { return static_cast<int8_t>(event.text[index]); };
  if (event.is(Meta::Tempo) && event.tempo() != 0) {
    // A tempo of 500,000 gives 120. One too fast to be marked still drives the clock in play.
    const auto bpm = static_cast<uint32_t>(std::lround(60e6 / event.tempo()));
    if (bpm <= kFastestMarkedTempo) addToEveryStaff(marlo::TempoChange(4, bpm), position);
  } else if (event.is(Meta::TimeSignature) && event.text.size() >= 4) {
    // The second byte is a power of two: 3 means eighths. Read as unsigned, a negative one is too
    // large and is refused, which keeps the shift below within 0 to 7.
    if (signedByte(0) <= 0 || static_cast<uint8_t>(event.text[1]) > kLargestDenominatorPower) return;
    addToEveryStaff(marlo::TimeChange(signedByte(0), 1U << signedByte(1)), position);
  } else if (event.is(Meta::KeySignature) && event.text.size() >= 2) {
    addToEveryStaff(marlo::KeySignatureChange(signedByte(0), signedByte(1) == 0), position);
  }
}

void Convert::addNote(Part& part, uint8_t pitch, const Package& note, double end) {
  // Notes struck together become separate chords at the same position.
  auto chord = std::make_unique<marlo::Chord>(closest_duration(end - note.position));
  marlo::Note& written = chord->addNote(std::make_unique<marlo::Note>(chord.get()));
  written.loadFromMidi(pitch);
  written.setVelocity(part.volume * note.velocity / marlo::Note::kFullVelocity);
  const auto& staves = part.score->getStaffs();
  // With a single staff, front and back are the same, so the pitch makes no difference.
  add(pitch >= marlo::kMiddleC ? *staves.front() : *staves.back(), std::move(chord), note.position);
}

void Convert::addToEveryStaff(const marlo::Drawable& element, double position) {
  for (const auto& part : song->parts) {
    // Each staff takes ownership of its element and so needs its own clone.
    for (const auto& staff : part->getStaffs()) add(*staff, element.clone(), position);
  }
}

void Convert::add(Staff& staff, std::unique_ptr<marlo::Drawable> element, double position) {
  // Spent for each staff: one tempo change over three staves costs 3. Rests that fill gaps do not
  // pass through here.
  elements_.spend(1);
  staff.addDrawable(std::move(element), position);
}

void Convert::midi_post_process() {
  for (const auto& part : song->parts) {
    for (const auto& staff : part->getStaffs()) fillGapsWithRests(*staff);
    part->setTicks();
  }
  // A rest may stand on a tick that was not there before, and a player looks every tick up in the song.
  song->init_player_events();
}
