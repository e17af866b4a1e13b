/*
 * Changes how the song sounds and looks: tempo, the mixer values of each part, layout options, and
 * the instrument view. Layout settings are stored in the shared options and take effect through
 * drawScore. Operations that take notes out of the song go through reduceSong, which rebuilds the
 * playback events, empties the editor's history and redraws. Mixer values are written straight to
 * the part, and an unknown track is ignored.
 */
#include <algorithm>

#include "core/base/numbers.h"
#include "core/chords/fret_diagram.h"
#include "core/elements/tempo_change.h"
#include "core/player/instrument/instrument.h"
#include "core/score/scores.h"
#include "core/view/editor/score_editor.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {
namespace {

void clearDiagrams(const Scores& song) {
  for (const auto& part : song.parts) {
    for (const auto& staff : part->getStaffs()) {
      for (const auto& [position, element] : staff->getDrawables()) {
        if (auto* diagram = element->as<FretDiagram>()) diagram->clearDiagram();
      }
    }
  }
}

void selectInstrument(ScorePlayer& player, InstrumentKind kind) {
  // The kind is set first, so that the canvas update already finds the new one.
  player.instrument().kind = kind;
  player.update_instru_canvas();
}

}  // namespace

// Takes the first part, in song order, whose tempo at tick 0 is explicit and above zero; the
// default serves when no part has one.
unsigned AbstractScoreManager::getInitialTempo() const {
  if (!scores) return TempoChange::kDefaultTempo;
  for (const auto& part : scores->parts) {
    const TempoChange& tempo = *part->getLastTempoChange(0);
    if (tempo.isExplicit() && tempo.getTempo() > 0) return tempo.getTempo();
  }
  return TempoChange::kDefaultTempo;
}

void AbstractScoreManager::changeTempo(unsigned bpm) { player->changeTempo(bpm); }

void AbstractScoreManager::changeTempoWithRatio(double ratio) {
  // The ratio applies to the song's initial tempo and not to the current one, so calls do not add
  // up: at 120, a ratio of 0.5 gives 60 however often it is set.
  changeTempo(truncated<unsigned>(getInitialTempo() * ratio));
}

int AbstractScoreManager::getVolumeTrack(unsigned track) const {
  return part(track) ? static_cast<int>(part(track)->volume) : 0;
}

void AbstractScoreManager::setVolumeTrack(unsigned track, int volume) {
  // Clamped while still signed: -5 becomes 0, whereas casting it first would give a huge unsigned
  // volume.
  if (part(track)) part(track)->volume = static_cast<uint32_t>(std::clamp(volume, 0, Score::kFullVolume));
}

bool AbstractScoreManager::getMuteTrack(unsigned track) const { return part(track) && part(track)->mute; }

void AbstractScoreManager::setMuteTrack(unsigned track, bool muted) {
  if (part(track)) part(track)->mute = muted;
}

bool AbstractScoreManager::getSoloTrack(unsigned track) const { return part(track) && part(track)->solo; }

void AbstractScoreManager::setSoloTrack(unsigned track, bool solo) {
  if (!part(track)) return;
  part(track)->solo = solo;
  // Counted anew over all parts, since clearing one solo must leave the flag on while another part
  // still has its own.
  player->soloActive =
      std::any_of(scores->parts.begin(), scores->parts.end(), [](const auto& part) { return part->solo; });
}

void AbstractScoreManager::setProgramTrack(unsigned track, int program) {
  if (!part(track)) return;
  // A note-off finds its channel by the part's program, so no note may sound across the change.
  player->stop_sound();
  part(track)->setProgram(program);
}

void AbstractScoreManager::changeZoom(unsigned percent) {
  // Dividing by 100.0 keeps the fraction: 150 gives 1.5, where whole-number division would give 1.
  options->scale = static_cast<float>(percent / 100.0);
  drawScore();
}

void AbstractScoreManager::display(DisplayMode mode) {
  options->display = mode;
  drawScore();
}

void AbstractScoreManager::changeTranspo(int semitones) {
  player->stop_sound();
  // The option holds eight bits, so semitones must lie within -128 to 127 to arrive unchanged.
  options->transposition = static_cast<int8_t>(semitones);
  drawScore();
}

void AbstractScoreManager::changeTuningCapo(const std::vector<int>& tuning, int capo) {
  options->tuning = tuning;
  options->capo = capo;
  drawScore();
}

void AbstractScoreManager::changeTuningCapo(INSTRUMENT_TYPE instrumentType, int capo) {
  changeTuningCapo(getTuning(instrumentType), capo);
}

// Runs `reduce` at once, before returning, so callers may capture their locals by reference.
// Without a song it is not called and their starting values stand. An empty result means that no
// new transposition is wanted.
void AbstractScoreManager::reduceSong(const std::function<std::optional<int>()>& reduce) {
  if (!scores) return;
  std::optional<int> transposition;
  {
    // The inner block ends the song change before anything is drawn. Playback events are rebuilt
    // inside it, after the notes have gone.
    const ScorePlayer::SongChange change(*player);
    transposition = reduce();
    scores->init_player_events();
  }
  // Recorded actions were made on the song as it was before the reduction.
  if (editor) editor->forgetActions();
  // A layout points at notes that may be gone now.
  if (transposition) {
    // changeTranspo draws by itself, so the other branch is needed only without a transposition,
    // and only if a layout has been made.
    changeTranspo(*transposition);
  } else if (layoutHeight > 0) {
    drawScore();
  }
}

std::string AbstractScoreManager::can_i_be_a_ukulele() {
  std::string answer = "{}";
  reduceSong([&] {
    answer = scores->try_ukulele();
    // The transposition is only reported in the answer, not applied.
    return std::nullopt;
  });
  return answer;
}

void AbstractScoreManager::ukulelize() {
  reduceSong([this]() -> std::optional<int> {
    int transposition = 0;
    int track = 0;
    // When no part fits, the instrument type and the diagrams stay as they are.
    if (!scores->can_i_be_a_ukulele(transposition, track)) return std::nullopt;
    // Set before the transposition is returned, because reduceSong draws with these options right
    // afterwards.
    options->instrumentType = INSTRUMENT_TYPE::Ukulele;
    clearDiagrams(*scores);
    return transposition;
  });
}

int AbstractScoreManager::monophonicy(unsigned track, int notes, int low, int high, bool octavesOnly,
                                      const std::vector<int>& tuning) {
  if (!part(track)) return 0;
  int transposition = 0;
  reduceSong([&]() -> std::optional<int> {
    bool fits = false;
    transposition = part(track)->monophonicy(notes, low, high, octavesOnly, tuning, fits);
    // Only a transposition that fits and is not 0 is applied. The caller gets the value from
    // Score::monophonicy in either case.
    if (!fits || transposition == 0) return std::nullopt;
    return transposition;
  });
  return transposition;
}

void AbstractScoreManager::selectPiano() { selectInstrument(*player, InstrumentKind::Piano); }
void AbstractScoreManager::selectGuitarTab() { selectInstrument(*player, InstrumentKind::TabLanes); }
void AbstractScoreManager::selectDrums() { selectInstrument(*player, InstrumentKind::Drums); }
void AbstractScoreManager::selectNoInstrument() { selectInstrument(*player, InstrumentKind::None); }

void AbstractScoreManager::selectGuitar(int neckHeight, bool centreNeck, bool reverseStrings,
                                        bool nutOnRight) {
  player->selectGuitar(neckHeight, centreNeck, reverseStrings, nutOnRight);
}

}  // namespace marlo
