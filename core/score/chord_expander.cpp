#include "core/score/chord_expander.h"

#include <algorithm>
#include <cmath>

#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/score/pitch_bends.h"

namespace marlo {
namespace {

constexpr int kAccentBoost = 40;
/// A grace note sounds for this share of its written value.
constexpr double kGraceShare = 0.25;
/// An arpeggio spreads its notes over a sixth of their length.
constexpr double kArpeggioDivisor = 6;
constexpr double kDeadNoteMs = 30;
constexpr double kPalmMuteMs = 80;
constexpr double kStaccatoMs = 120;
constexpr double kRingOnMs = 1000;
constexpr double kTrillStepMs = 80;
constexpr double kTremoloStepMs = 90;

/// A file may hold any number as an exact length, and the events could not be ordered by such times.
double usableMs(double ms) { return std::isfinite(ms) && ms > 0 ? ms : 0; }

}  // namespace

/// What the marks attached to a chord ask for.
struct ChordExpander::Marks {
  explicit Marks(const Chord& chord) : vibrato(chord.has_vibrato()) {
    for (const auto& attached : chord.getDrawables()) {
      const Direction* mark = attached->as<Direction>();
      if (!mark) continue;
      accent |= mark->is(ArticulationType::Accent);
      staccato |= mark->is(ArticulationType::Staccato) || mark->is(ArticulationType::Staccatissimo);
      tenuto |= mark->is(ArticulationType::Tenuto);
      trill |= mark->is(ORNAMENT_TYPE::Trill);
      arpeggio |= mark->type == DirectionType::Arpeggio;
      arpeggioDown |= mark->is(ARPEGGIO_MODE::Down);
    }
  }

  double soundingMs(const Note& note, double writtenMs) const {
    if (note.isDeadnote()) return kDeadNoteMs;
    if (note.hasPalmMute()) return kPalmMuteMs;
    return staccato ? kStaccatoMs : writtenMs;
  }

  void order(std::vector<Note*>& notes) const {
    if (!arpeggio) return;
    std::stable_sort(notes.begin(), notes.end(), [&](const Note* a, const Note* b) {
      return arpeggioDown ? a->getValue() > b->getValue() : a->getValue() < b->getValue();
    });
  }

  bool vibrato;
  bool accent = false;
  bool staccato = false;
  bool tenuto = false;
  bool trill = false;
  bool arpeggio = false;
  bool arpeggioDown = false;
};

void ChordExpander::expand(const Chord& chord, double time, double msPerTick, Context& context) {
  sink_.countSteps(chord.getNotes().size() + chord.getDrawables().size());
  addGraces(chord, time, msPerTick, context);

  const Marks marks(chord);
  notes_.clear();
  // A note whose pitch MIDI cannot play gives no events at all: the chord plays as if it were left out.
  for (const auto& note : chord.getNotes()) {
    if (note->isPlayable()) {
      notes_.push_back(note.get());
    } else {
      unplayed_.insert(note.get());
    }
  }
  marks.order(notes_);

  double arpeggioDelay = 0;
  bool bent = false;  // A pitch bend moves the whole channel, so one note of a chord gets it.
  for (size_t index = 0; index < notes_.size(); ++index) {
    const Note& note = *(context.source.note = notes_[index]);
    const double duration = usableMs(tiedTicks(note) * msPerTick);
    if (chord.tremolo != 0) {
      addTremolo(index, notes_.size(), time, duration, context);
      continue;
    }
    if (!bent && (marks.vibrato || changesPitch(note))) {
      addPitchBends(sink_, context.source, time, duration, marks.vibrato);
      bent = true;
    }
    if (note.getTiePrevious()) continue;
    addStruckNote(marks, time, arpeggioDelay, duration, context);
    if (marks.arpeggio) arpeggioDelay += duration / (static_cast<double>(notes_.size()) * kArpeggioDivisor);
  }
}

/// Graces sound before the beat, so they borrow time from the note before.
void ChordExpander::addGraces(const Chord& chord, double time, double msPerTick, Context& context) {
  const auto lengthOf = [&](const Beat& grace) {
    return usableMs(grace.getDuration().getTicks(1) * kGraceShare * resolution_ * msPerTick);
  };
  double total = 0;
  for (const auto& attached : chord.getDrawables()) {
    if (const Beat* grace = attached->as<Beat>()) total += lengthOf(*grace);
  }
  double start = time - total;
  for (const auto& attached : chord.getDrawables()) {
    const Beat* grace = attached->as<Beat>();
    if (!grace) continue;
    const double length = lengthOf(*grace);
    // Rounding must not put the last note-off after the note-on of a main note of the same pitch.
    const double end = std::min(start + length, time);
    if (const Chord* graceChord = grace->as<Chord>()) {
      for (const auto& note : graceChord->getNotes()) {
        if (!note->isPlayable()) {
          unplayed_.insert(note.get());
          continue;
        }
        context.source.note = note.get();
        context.noteOns.push_back(
            &sink_.add<PlayerNoteOn>(start, context.source, length, context.velocity, false, 0));
        sink_.add<PlayerNoteOff>(end, context.source, false, 0);
      }
    }
    start = end;
  }
}

void ChordExpander::addStruckNote(const Marks& marks, double time, double arpeggioDelay, double duration,
                                  Context& context) {
  const Note& note = *context.source.note;
  const int level = std::min(context.velocity + (marks.accent ? kAccentBoost : 0), kMaxVelocity);
  context.loudest = std::max(context.loudest, level);
  const double length = marks.soundingMs(note, duration);

  if (marks.trill) {
    // On the highest note of MIDI, the trill keeps only the steps on the note itself.
    const bool upperPlays = note.getFullValue() < kHighestMidiNote;
    if (!upperPlays) unplayed_.insert(&note);
    for (int step = 0; step == 0 || kTrillStepMs * (step + 1) <= length; ++step) {
      const auto semitones = static_cast<int8_t>(step % 2);
      if (semitones != 0 && !upperPlays) continue;
      addNoteOn(context, time + kTrillStepMs * step, kTrillStepMs, level, false, semitones);
      sink_.add<PlayerNoteOff>(time + kTrillStepMs * (step + 1), context.source, false, semitones);
    }
    return;
  }
  const bool ringsOn = marks.tenuto || note.hasLetRing();
  const double end = time + length + arpeggioDelay;
  addNoteOn(context, time + arpeggioDelay, length, level, context.pedalDown, 0);
  sink_.add<PlayerNoteOff>(end, context.source, context.pedalDown || ringsOn, 0);
  if (ringsOn) sink_.add<PlayerNoteOff>(end + kRingOnMs, context.source, false, 0);
}

/// The notes of the chord take turns, however many strokes are written.
void ChordExpander::addTremolo(size_t index, size_t noteCount, double time, double duration,
                               Context& context) {
  const double cycle = kTremoloStepMs * static_cast<double>(noteCount);
  double offset = kTremoloStepMs * static_cast<double>(index);
  do {
    addNoteOn(context, time + offset, cycle, context.velocity, false, 0);
    offset += cycle;
    sink_.add<PlayerNoteOff>(time + offset, context.source, false, 0);
  } while (offset + cycle <= duration);
}

void ChordExpander::addNoteOn(Context& context, double time, double duration, int level, bool pedal,
                              int8_t semitones) {
  const int velocity = level * context.source.note->getVelocity() / kMaxVelocity;
  auto& noteOn = sink_.add<PlayerNoteOn>(time, context.source, duration, velocity, pedal, semitones);
  context.noteOns.push_back(&noteOn);
  lastNoteOn_ = &noteOn;
  lastNoteOnTime_ = time;
}

double ChordExpander::tiedTicks(const Note& note) {
  const auto ownTicks = [&](const Note* n) { return n->getChord()->getDuration().getTicks(resolution_); };
  if (!note.getTieNext()) return ownTicks(&note);
  std::vector<const Note*> unknown;
  const Note* next = &note;
  for (; next && !tiedTicks_.contains(next); next = next->getTieNext()) unknown.push_back(next);
  double ticks = next ? tiedTicks_[next] : 0;
  for (auto tied = unknown.rbegin(); tied != unknown.rend(); ++tied)
    tiedTicks_[*tied] = ticks += ownTicks(*tied);
  return ticks;
}

}  // namespace marlo
