/*
 * Turns the model into a song of one part with a guitar staff for each track. Each pair appends
 * its beats and then a bar end to its track's staff, so the order of the pairs sets the order of
 * the bars. The song is set up last, once the staves are filled.
 */
#include "core/base/log_repeats.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/elements/rest.h"
#include "core/elements/tempo_change.h"
#include "core/import/gp4/gp_model.h"
#include "core/score/scores.h"
#include "core/score/staff.h"

namespace marlo {
namespace {

constexpr uint32_t kFirstResolution = 4;
constexpr unsigned kTempo = 112;

void addGuitarStaff(Score& part) {
  const auto staff = part.addStaff();
  auto tempo = std::make_unique<TempoChange>();
  tempo->setTempo(kTempo);
  staff->addDrawable(std::move(tempo), 0);
  staff->addDrawable(std::make_unique<KeyChange>("treble_8"), 0);
}

std::unique_ptr<Drawable> elementOf(const GPBeat& beat, const std::vector<int>& tuning) {
  // A duration of -2 gives 1 << 0, a whole, and 0 gives 1 << 2, a quarter.
  const NoteDuration duration(static_cast<uint16_t>(1 << (beat.duration - GPBeat::kWhole)), 0);
  // The lack of notes decides, not the beat's empty and rest flags.
  if (beat.notes.empty()) return std::make_unique<Rest>(duration, true);

  auto chord = std::make_unique<Chord>(duration);
  for (const GPNote& fretted : beat.notes) {
    const int stringIndex = GPNote::kFirstString - fretted.string;
    Note& note = chord->addNote(std::make_unique<Note>(chord.get()));
    note.setString(stringIndex + 1);
    // String 4 has index 2 and is written as string 3; an open string of pitch 64 at fret 3 gives
    // 67.
    note.loadFromMidi(tuning.at(stringIndex) + fretted.fretNumber.get());
  }
  return chord;
}

}  // namespace

std::shared_ptr<Scores> GPModel::getScores() const {
  const LogRepeats repeats;
  auto song = std::make_shared<Scores>(kFirstResolution);
  Score& part = *song->parts.emplace_back(std::make_shared<Score>());
  while (part.getStaffs().size() < tracks.size()) addGuitarStaff(part);

  for (const GPMeasureTrackPair& pair : pairs) {
    Staff& staff = *part.getStaffs().at(pair.track);
    for (const GPBeat& beat : pair.beats)
      staff.addDrawable(elementOf(beat, staff.getTuning()), staff.getEndPosition());
    staff.addDrawable(std::make_unique<EndMesure>(), staff.getEndPosition());
  }
  song->init(false, false);
  return song;
}

}  // namespace marlo
